#pragma once

#include "kit/ColourButton.h"
#include "kit/ControlArray.h"
#include "kit/Form.h"

#include <utility>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace sinuet {

class WindowRegistry;

// The main menu: opens a module, the about box, or ends the program.
class frmOnesPrincipal final : public Form {
    SINUET_TEXTS(frmOnesPrincipal)

public:
    explicit frmOnesPrincipal(WindowRegistry &registry);

    void cmd_Click(int index);
    void cmdAbout_Click();
    void cmdSortir_Click();
    // Shows the program in another language from now on, and keeps the choice.
    void chooseLanguage(const QString &code);

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Image1 = nullptr;
    ControlArray<ColourButton> cmd{QStringLiteral("cmd")}; // cmd(1) to cmd(4)
    QPushButton *cmdAbout = nullptr;
    QPushButton *cmdSortir = nullptr;
    // The languages, each named in its own words: mnuIdiomaCA, mnuIdiomaES, mnuIdiomaEN.
    QMenu *mnuIdioma = nullptr;
    // Lessons: "Obre una lliçó…" (actObreLliçó), the recent ones
    // (actLliçóRecent(1) the latest) and the samples (actLliçóExemple(1) …) in
    // their submenu (mnuLliçonsExemple).
    QMenu *mnuLliçons = nullptr;
    QMenu *mnuLliçonsExemple = nullptr;
    QAction *actObreLliçó = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The banner at the window's scale and pixel ratio, when either changed.
    void drawBanner();
    std::pair<double, double> bannerDrawn_{0, 0};
    void buildLanguageMenu();
    void buildLessonMenu();
    // The recent lessons and the samples as they stand, in the language shown.
    void listLessons();
    void markLanguage();

    WindowRegistry &registry_;
};

} // namespace sinuet
