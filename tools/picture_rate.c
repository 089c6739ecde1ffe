/* A screen recording at 60 frames a second, reduced to what matters here: how
 * many times a second a rectangle of the screen changes, and how evenly.
 *
 *   picture_rate X Y WIDTH HEIGHT SECONDS
 *
 * Reads the rectangle of the root window of $DISPLAY every 1/60 s (on an absolute
 * schedule) and prints one JSON line: the samples taken, how many differed from
 * the sample before, the changes a second, and the longest run of samples
 * without a change. Build: cc -O2 -o picture_rate picture_rate.c -lX11 */
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/time.h>
#include <unistd.h>

/* Microseconds on the wall clock. */
static long long now(void)
{
    struct timeval tv;
    gettimeofday(&tv, NULL);
    return (long long)tv.tv_sec * 1000000LL + tv.tv_usec;
}

static uint64_t hashImage(XImage *im)
{
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < im->height; ++y) {
        const unsigned char *row = (const unsigned char *)im->data + (size_t)y * (size_t)im->bytes_per_line;
        for (int x = 0; x < im->width * (im->bits_per_pixel / 8); ++x) {
            h ^= row[x];
            h *= 1099511628211ull;
        }
    }
    return h;
}

int main(int argc, char **argv)
{
    if (argc != 6) {
        fprintf(stderr, "usage: picture_rate X Y WIDTH HEIGHT SECONDS\n");
        return 2;
    }
    const int x = atoi(argv[1]), y = atoi(argv[2]), w = atoi(argv[3]), h = atoi(argv[4]);
    const double seconds = atof(argv[5]);
    Display *d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "picture_rate: no display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(d);
    const long long period = 1000000LL / 60; /* microseconds */
    const long samples = (long)(seconds * 60);
    long long next = now();
    uint64_t last = 0;
    long changes = 0, still = 0, longestStill = 0;
    for (long k = 0; k <= samples; ++k) {
        XImage *im = XGetImage(d, root, x, y, (unsigned)w, (unsigned)h, AllPlanes, ZPixmap);
        if (!im) {
            fprintf(stderr, "picture_rate: cannot read the screen\n");
            return 1;
        }
        const uint64_t hash = hashImage(im);
        XDestroyImage(im);
        if (k > 0) {
            if (hash != last) {
                ++changes;
                still = 0;
            } else if (++still > longestStill) {
                longestStill = still;
            }
        }
        last = hash;
        /* On an absolute schedule: a late sample does not push the next ones. */
        next += period;
        const long long wait = next - now();
        if (wait > 0)
            usleep((useconds_t)wait);
    }
    printf("{\"samples\":%ld,\"changes\":%ld,\"changesPerSecond\":%.1f,\"longestStill\":%ld}\n", samples, changes,
           (double)changes / seconds, longestStill);
    XCloseDisplay(d);
    return 0;
}
