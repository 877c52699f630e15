/*
 * Shows the program's message boxes and its file, print and colour dialogs with Qt. Callers reach
 * them through dialogs(), which returns the installed replacement or else one shared QtDialogs.
 * The 8-bit texts are converted to Qt's strings on the way in and chosen file names back on the
 * way out. Dialogs open over the active window and block until answered, and a cancelled one
 * returns nullopt, false or the Cancel choice.
 */
#include "Dialogs.h"

#include "TextConversion.h"

#include "QtSurface.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>

#include <cstdlib>

namespace evenmarch {

namespace {

QtDialogs& qtDialogs()
{
    static QtDialogs instance;
    return instance;
}

// Not owned: a replacement must stay alive until another, or nullptr, is installed.
Dialogs* installed = nullptr;

QString Title()
{
    return QApplication::applicationName();
}

QString MessageText(const std::string& text)
{
    QString shown = ToQt(text);
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// Serves both opening and saving; the mode decides whether the file must exist already and whether
// a suffix may be added.
std::optional<std::string> RunFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(QApplication::activeWindow(), Title());
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(QtNameFilters(request.filter));
    if (mode == QFileDialog::AcceptSave && request.nameTakesFilterExtension) {
        // Takes the first plain extension of the filter: "*.evl" gives "evl". "*.*" does not
        // match, which clears the suffix and leaves the name as typed.
        const auto takeExtension = [&dialog](const QString& nameFilter) {
            const QRegularExpressionMatch extension
                = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(nameFilter);
            dialog.setDefaultSuffix(extension.hasMatch() ? extension.captured(1) : QString());
        };
        // filterSelected reports only later choices, so the filter shown at the start is applied
        // by hand.
        takeExtension(dialog.selectedNameFilter());
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, takeExtension);
    }
    // A proposal such as "*.ini" only stands for the filter; a real name is offered for editing.
    if (!request.fileName.empty() && request.fileName.find('*') == std::string::npos)
        dialog.selectFile(ToQt(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FromQt(dialog.selectedFiles().constFirst());
}

} // namespace

Dialogs& dialogs()
{
    return installed ? *installed : qtDialogs();
}

Dialogs* InstallDialogs(Dialogs* replacement)
{
    Dialogs* previous = installed;
    installed = replacement;
    return previous;
}

void QtDialogs::ErrorBox(const std::string& text)
{
    QMessageBox::warning(QApplication::activeWindow(), Title(), MessageText(text), QMessageBox::Ok);
}

bool QtDialogs::Confirm(const std::string& text)
{
    // No is the default button, so pressing Enter at once does not confirm.
    return QMessageBox::question(QApplication::activeWindow(), Title(), MessageText(text),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

SaveChoice QtDialogs::AskToSave(const std::string& text)
{
    // Cancel is what Escape and the title bar's close button answer: nothing is lost.
    switch (QMessageBox::warning(QApplication::activeWindow(), Title(), MessageText(text),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save)) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

OverwriteChoice QtDialogs::AskToOverwrite(const std::string& text)
{
    QMessageBox box(
        QMessageBox::Warning, Title(), MessageText(text), QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton* overwrite = box.addButton(QStringLiteral("&Overwrite"), QMessageBox::DestructiveRole);
    QPushButton* saveAs = box.addButton(QString::fromUtf8("Save &As\u2026"), QMessageBox::AcceptRole);
    // Cancel is what Escape and the title bar's close button answer: nothing is written.
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // The buttons with their own labels have no standard button value, so the answer is found by
    // comparing pointers.
    if (box.clickedButton() == overwrite)
        return OverwriteChoice::Overwrite;
    if (box.clickedButton() == saveAs)
        return OverwriteChoice::SaveAs;
    return OverwriteChoice::Cancel;
}

std::optional<std::string> QtDialogs::OpenFile(const FileDialogRequest& request)
{
    return RunFileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtDialogs::SaveFile(const FileDialogRequest& request)
{
    return RunFileDialog(request, QFileDialog::AcceptSave);
}

bool QtDialogs::ChoosePrinter(QPrinter& printer)
{
    // The dialog writes the user's settings into the caller's printer.
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

std::optional<std::uint32_t> QtDialogs::ChooseColour(
    std::uint32_t initial, const std::vector<std::string>& customColours)
{
    // The sixteen custom slots go by the names ColorA to ColorP; the first entry of a name counts.
    std::vector<bool> filled(16, false);
    for (const std::string& entry : customColours) {
        // "Color", a letter, "=" and at least one character after it make up 8; anything shorter
        // or of another form is skipped.
        if (entry.size() < 8 || entry.compare(0, 5, "Color") != 0 || entry[6] != '=')
            continue;
        // "ColorC=FF8000" fills slot 2, with the number read from the eighth character on. A
        // lower-case letter falls outside 0 to 15 and is skipped.
        const int slot = entry[5] - 'A';
        if (slot < 0 || slot >= 16 || filled[static_cast<std::size_t>(slot)])
            continue;
        filled[static_cast<std::size_t>(slot)] = true;
        QColorDialog::setCustomColor(
            slot, TemplateColour(static_cast<std::uint32_t>(std::strtoul(entry.c_str() + 7, nullptr, 16))));
    }
    const QColor chosen = QColorDialog::getColor(TemplateColour(initial), QApplication::activeWindow());
    // An invalid colour is how Qt reports that the user cancelled.
    if (!chosen.isValid())
        return std::nullopt;
    // Packs red into the lowest byte: red 255, green 128 and blue 0 give 0x0080FF.
    return static_cast<std::uint32_t>(chosen.red()) | static_cast<std::uint32_t>(chosen.green()) << 8
        | static_cast<std::uint32_t>(chosen.blue()) << 16;
}

QStringList QtNameFilters(const std::string& filter)
{
    const QStringList parts = ToQt(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Takes descriptions and patterns in pairs; a last description without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Qt separates patterns with spaces: "Lists|*.evl;*.txt" becomes "Lists (*.evl *.txt)".
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString& description = parts[i];
        filters << (description.endsWith(QLatin1Char(')'))
                ? description
                : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters;
}

} // namespace evenmarch
