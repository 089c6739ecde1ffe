// Linked with one library of the program, whole, and only the libraries below it:
// the link fails when that library calls up the layers. Never run.
int main()
{
    return 0;
}
