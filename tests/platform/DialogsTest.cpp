#include "platform/Dialogs.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace evenmarch {
namespace {

TEST(QtNameFilters, TurnsDescriptionPatternPairsIntoQtFilters)
{
    EXPECT_EQ(QtNameFilters("Ini Files(*.ini)|*.ini|All Files(*.*)|*.*"),
        (QStringList{QStringLiteral("Ini Files(*.ini)"), QStringLiteral("All Files(*.*)")}));
    EXPECT_EQ(QtNameFilters("Evenmarch lists|*.evl|Any files|*.*"),
        (QStringList{QStringLiteral("Evenmarch lists (*.evl)"), QStringLiteral("Any files (*.*)")}));
    EXPECT_EQ(QtNameFilters("Pictures|*.png;*.bmp"), QStringList{QStringLiteral("Pictures (*.png *.bmp)")});
    EXPECT_TRUE(QtNameFilters("").isEmpty());
}

class SilentDialogs : public Dialogs {
public:
    void ErrorBox(const std::string&) override {}
    bool Confirm(const std::string&) override { return true; }
    std::optional<std::string> OpenFile(const FileDialogRequest&) override { return "chosen"; }
    std::optional<std::string> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
    bool ChoosePrinter(QPrinter&) override { return false; }
    std::optional<std::uint32_t> ChooseColour(std::uint32_t, const std::vector<std::string>&) override { return 255; }
};

TEST(Dialogs, AnInstalledReplacementAnswersUntilItIsRemoved)
{
    SilentDialogs silent;
    Dialogs* previous = InstallDialogs(&silent);
    EXPECT_EQ(&dialogs(), &silent);
    EXPECT_EQ(dialogs().OpenFile({}), std::optional<std::string>("chosen"));
    InstallDialogs(previous);
    EXPECT_NE(&dialogs(), &silent);
    EXPECT_NE(dynamic_cast<QtDialogs*>(&dialogs()), nullptr);
}

} // namespace
} // namespace evenmarch
