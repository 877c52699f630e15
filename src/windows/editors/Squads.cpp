/*
 * Runs the modal dialog that edits one squad: its name, its model lines, and each line's weapons
 * and abilities. Opening it loads comVars().ModelsUnderEdit into a grid, where row r shows model r
 * - 1, and selecting a row fills the seven lists from that model and its catalogue entry. Typing
 * in a cell or pressing a swap button writes straight to ModelsUnderEdit, then RecomputeTotals
 * reads the grid and the models to refresh the four totals. OK moves the squad into the working
 * unit, or asks to delete it when no models are left; Cancel drops the edited state. The caller
 * must have set the squad, its models and the troop type in comVars() before the dialog is shown.
 */
#include "Squads.h"

#include "AddSquad.h"
#include "SpecWindowPlacement.h"
#include "Specialspecs.h"
#include "Units.h"
#include "Weaponspecs.h"
#include "model/ComVars.h"
#include "model/FileAccess.h"
#include "model/LineReader.h"
#include "model/Messages.h"
#include "model/ModelLines.h"
#include "model/PointsRule.h"
#include "model/Text.h"
#include "model/TroopTypes.h"
#include "platform/Dialogs.h"
#include "platform/ListBoxes.h"
#include "platform/Modal.h"
#include "platform/StringGrid.h"
#include "platform/TextConversion.h"
#include "platform/TroopIcons.h"
#include "windows/WindowLook.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QValidator>
#include <QLabel>
#include <QLineEdit>
#include <QEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace evenmarch {

namespace {

constexpr int kColumns = 15;
constexpr int kCountColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kPointsColumn = 2;
// Fields 1 to 9 of a Chars text map to columns 3 to 11 as column = kFirstCharacteristic + field -
// 1, so field 9, the save, lands on column 11.
constexpr int kFirstCharacteristic = 3;   // WS; the save Sv is column 11
constexpr int kSaveColumn = 11;
constexpr int kFirstArmour = 12;          // FA, SA, RA

const char* const kHeaders[kColumns] = {"nr. ", " Name", "Points", "WS", "BS", "S", "T", "W", "I", "A", "Ld", "Sv",
    "FA", "SA", "RA"};
const int kWidths[kColumns] = {23, 139, 40, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32};

// Red marks a value below the catalogue in every compared column; above it, points turn green
// while characteristics and armour turn blue.
const QColor kBelowColour(Qt::red);
const QColor kPointsAboveColour(0, 128, 0);
const QColor kAboveColour(Qt::blue);

// Digits for a number from 0 to 255; empty while typing.
class CountValidator : public QValidator {
public:
    using QValidator::QValidator;

    // The digit test is needed beside toInt, which also accepts a sign: "+5" converts but is
    // refused. "256" fails on its value and "0005" on its length.
    State validate(QString& input, int&) const override
    {
        // Intermediate lets the user clear the cell before typing a new number; Invalid would
        // block deleting the last digit.
        if (input.isEmpty())
            return Intermediate;
        bool number = false;
        const int value = input.toInt(&number);
        const bool digitsOnly = std::all_of(input.cbegin(), input.cend(), [](QChar c) { return c.isDigit(); });
        return number && digitsOnly && input.size() <= 3 && value <= 255 ? Acceptable : Invalid;
    }
};

// The "Sqnames.ini" suggestions beside the program's working folder; none when it is missing or
// is no list of names (not a regular file, or larger than any list of names).
StringList SquadNameSuggestions()
{
    constexpr std::size_t kMaxSuggestionsSize = 1u << 20;
    const FileText file = ReadWholeFile("Sqnames.ini", kMaxSuggestionsSize);
    StringList lines;
    if (file.error)
        return lines;
    LineReader reader(file.text);
    while (!reader.AtEnd())
        lines.push_back(reader.ReadLine());
    return lines;
}

// The index must name an existing item, since item() returns null otherwise and the result is used
// unchecked.
std::string ItemText(const QListWidget* list, int index)
{
    return FromQt(list->item(index)->text());
}

// Asks for the selection rather than the current row, because a list can keep a current row after
// its selection is cleared. The result is -1 when nothing is selected.
int SelectedIndex(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.constFirst());
}

// Signals are blocked so that clearing one list from another list's handler does not start this
// list's own selection handler.
void Deselect(QListWidget* list)
{
    const QSignalBlocker quiet(list);
    list->clearSelection();
    list->setCurrentRow(-1, QItemSelectionModel::Clear);
}

// Selects without signals, so the caller must bring any button that depends on the selection up to
// date itself.
void SelectRow(QListWidget* list, int row)
{
    const QSignalBlocker quiet(list);
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

// A taken item selected: the swap button will drop it, so nothing stays selected on offer.
void SelectTaken(QListWidget* taken, QListWidget* offered, QPushButton* swap)
{
    // Also called by SelectOffered with the two lists exchanged, so the same rule serves both
    // directions: a selection in one list clears the other and enables the button. When the
    // selection has gone, the other list is left alone and the button is disabled.
    const bool selected = SelectedIndex(taken) >= 0;
    if (selected)
        Deselect(offered);
    swap->setEnabled(selected);
}

// An offered item selected: the swap button will take it, unless the model has no room left, in
// which case the click is undone.
void SelectOffered(QListWidget* offered, QListWidget* taken, QPushButton* swap, int picksLeft)
{
    // Returns without touching the button or the taken list, so an item already selected there can
    // still be dropped to make room.
    if (picksLeft <= 0) {
        Deselect(offered);
        return;
    }
    SelectTaken(offered, taken, swap);
}

// Appends without clearing, so the caller empties the list first. A list that is not set and one
// with no lines look the same on screen.
void FillList(QListWidget* list, const OptionalStringList& lines)
{
    if (lines) {
        for (const std::string& line : *lines)
            list->addItem(ToQt(line));
    }
}

// An index outside the list is ignored. Removing the last line leaves an empty list that is still
// set; the callers that want it unset reset it themselves.
void RemoveLine(OptionalStringList& lines, int index)
{
    if (!lines || index < 0 || index >= static_cast<int>(lines->size()))
        return;
    lines->erase(lines->begin() + index);
}

} // namespace

// Builds the widgets, lays them out and connects the signals last, so no handler can run while a
// widget it uses is still missing. The unit editor is held by reference and must outlive this
// dialog.
TForm3::TForm3(TForm2& unitEditor, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , unitEditor_(unitEditor)
{
    setObjectName(QStringLiteral("Form3"));
    setModal(true);

    QLabel* nameLabel = MakeLabel(this, "CoolLabel9", QStringLiteral("Squad name"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setMaxVisibleItems(6);
    // Pressing Enter in the name field must not add the typed text to the suggestions.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    // The name is taken as typed: completing it inline would store a catalogue name instead.
    ComboBox1->setCompleter(nullptr);
    ComboBox1->setMinimumWidth(250);
    nameLabel->setBuddy(ComboBox1);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(32, 32);
    Label4 = MakeLabel(this, "Label4", QString());
    Label4->setFont(BoldFont(Label4->font()));

    QLabel* gridLabel = MakeLabel(this, "CoolLabel1", QStringLiteral("Models in Squad"));
    CoolStringGrid1 = new StringGrid(kColumns, this);
    CoolStringGrid1->setObjectName(QStringLiteral("CoolStringGrid1"));
    // The widths in kWidths add up to 586, so with the starting 4 the grid asks for at least 590
    // pixels and shows all its columns side by side.
    int gridWidth = 4;
    for (int column = 0; column < kColumns; ++column) {
        CoolStringGrid1->setColumnWidth(column, kWidths[column]);
        gridWidth += kWidths[column];
    }
    CoolStringGrid1->setMinimumSize(gridWidth, 140);
    // A model line keeps its count in one byte: the count cell takes 0 to 255 and nothing else.
    CoolStringGrid1->SetColumnValidator(kCountColumn, new CountValidator(CoolStringGrid1));
    // Model lines start at row 1, so two rows is the smallest grid: the blank first line stays
    // even when the squad has no models.
    CoolStringGrid1->SetRowCount(2);
    gridLabel->setBuddy(CoolStringGrid1);

    CoolBtn1 = MakeButton(this, "CoolBtn1", QStringLiteral("&Add"));
    CoolBtn2 = MakeButton(this, "CoolBtn2", QStringLiteral("&Delete"));
    CoolBtn3 = MakeButton(this, "CoolBtn3", QStringLiteral("De&fault"));
    CoolBtn2->setEnabled(false);
    CoolBtn3->setEnabled(false);

    ListBox1 = MakeListBox(this, "ListBox1");
    ListBox2 = MakeListBox(this, "ListBox2");
    ListBox3 = MakeListBox(this, "ListBox3");
    ListBox4 = MakeListBox(this, "ListBox4");
    ListBox5 = MakeListBox(this, "ListBox5");
    ListBox6 = MakeListBox(this, "ListBox6");
    ListBox7 = MakeListBox(this, "ListBox7");
    CoolLabel5 = MakeLabel(this, "CoolLabel5", QStringLiteral("Additional Weapons [0]"));
    CoolLabel6 = MakeLabel(this, "CoolLabel6", QStringLiteral("Special Abilities [0]"));
    Button1 = MakeButton(this, "Button1", QStringLiteral("<-->"));
    Button2 = MakeButton(this, "Button2", QStringLiteral("<-->"));
    Button3 = MakeButton(this, "Button3", QStringLiteral("<-->"));
    // A swap needs a selection, so the buttons stay off until a list handler enables them.
    for (QPushButton* swap : {Button1, Button2, Button3})
        swap->setEnabled(false);

    // Wide enough for any 32-bit total, so a large one neither widens the panels nor moves the lists.
    const auto makeTotal = [this](const char* name, const QColor& colour) {
        QLabel* panel = MakePanel(this, name, colour);
        // INT32_MIN has the longest text of any 32-bit number, ten digits and a sign, so its width
        // bounds what a total can need. The frame is added once for each side.
        const int widest = panel->fontMetrics().horizontalAdvance(QString::number(INT32_MIN));
        panel->setFixedSize(std::max(80, widest + 2 * panel->frameWidth() + 8), 30);
        return panel;
    };
    Panel5 = makeTotal("Panel5", Qt::black);
    Panel1 = makeTotal("Panel1", kMaroon);
    Panel2 = makeTotal("Panel2", Qt::white);
    // The label paints its palette's Window colour only when auto fill is on; without it the white
    // figure would have no dark background.
    Panel2->setAutoFillBackground(true);
    QPalette darkBehindWhite = Panel2->palette();
    darkBehindWhite.setColor(QPalette::Window, QColor(0x3a, 0x4a, 0x7a));
    Panel2->setPalette(darkBehindWhite);
    Panel3 = makeTotal("Panel3", kNavy);

    BitBtn1 = MakeButton(this, "BitBtn1", QStringLiteral("OK"));
    BitBtn1->setDefault(true);
    BitBtn2 = MakeButton(this, "BitBtn2", QStringLiteral("Cancel"));

    // Layout: name and troop type, the model grid with its buttons, the weapon and ability lists
    // with their swap buttons, the four totals and the closing buttons.
    auto* heading = new QHBoxLayout;
    heading->addWidget(nameLabel);
    heading->addWidget(ComboBox1);
    heading->addStretch();
    heading->addWidget(Image1);
    heading->addWidget(Label4);

    auto* gridButtons = new QVBoxLayout;
    gridButtons->addWidget(CoolBtn1);
    gridButtons->addWidget(CoolBtn2);
    gridButtons->addWidget(CoolBtn3);
    gridButtons->addStretch();
    auto* models = new QHBoxLayout;
    models->addWidget(CoolStringGrid1, 1);
    models->addLayout(gridButtons);

    auto* lists = new QGridLayout;
    // The caption goes in the given row and its list in the row below, which is why the swap
    // buttons are placed in rows 1, 3 and 5, beside the lists.
    const auto place = [&](QWidget* caption, QListWidget* list, int row, int column) {
        if (auto* label = qobject_cast<QLabel*>(caption))
            label->setBuddy(list);
        lists->addWidget(caption, row, column);
        lists->addWidget(list, row + 1, column);
    };
    place(MakeLabel(this, "CoolLabel3", QStringLiteral("Standard Weapons")), ListBox1, 0, 0);
    place(MakeLabel(this, "CoolLabel4", QStringLiteral("Replace Weapons")), ListBox2, 0, 1);
    lists->addWidget(Button1, 1, 2, Qt::AlignCenter);
    place(MakeLabel(this, "CoolLabel2", QStringLiteral("Available Repace Weapons")), ListBox5, 0, 3);
    place(CoolLabel5, ListBox3, 2, 1);
    lists->addWidget(Button2, 3, 2, Qt::AlignCenter);
    place(MakeLabel(this, "CoolLabel7", QStringLiteral("Available Additional Weapons")), ListBox6, 2, 3);
    place(CoolLabel6, ListBox4, 4, 1);
    lists->addWidget(Button3, 5, 2, Qt::AlignCenter);
    place(MakeLabel(this, "CoolLabel8", QStringLiteral("Available Special Abilities")), ListBox7, 4, 3);
    ChainTabOrder({ListBox1, ListBox2, Button1, ListBox5, ListBox3, Button2, ListBox6, ListBox4, Button3, ListBox7, BitBtn1});

    auto* totalsFrame = new QFrame(this);
    totalsFrame->setObjectName(QStringLiteral("Panel4"));
    totalsFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* totals = new QGridLayout(totalsFrame);
    const std::pair<QLabel*, const char*> captioned[] = {{Panel5, "Total points in 1 Model"},
        {Panel1, "Total points in this Squad"}, {Panel2, "Total points in this Unit"},
        {Panel3, "Total Points in this Army"}};
    int row = 0;
    for (const auto& [panel, caption] : captioned) {
        totals->addWidget(MakeLabel(totalsFrame, nullptr, QString::fromLatin1(caption)), row, 0);
        totals->addWidget(panel, row++, 1);
    }

    auto* closing = new QVBoxLayout;
    closing->addStretch();
    closing->addWidget(BitBtn1);
    closing->addWidget(BitBtn2);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(lists, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(totalsFrame);
    right->addLayout(closing);
    bottom->addLayout(right);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(gridLabel);
    layout->addLayout(models);
    layout->addLayout(bottom);

    connect(CoolStringGrid1, &StringGrid::CellClicked, this, &TForm3::CoolStringGrid1Click);
    connect(CoolStringGrid1, &StringGrid::SelectedCellChanged, this, &TForm3::CoolStringGrid1SelectCell);
    connect(CoolStringGrid1, &StringGrid::EditTextChanged, this, &TForm3::CoolStringGrid1SetEditText);
    connect(CoolBtn1, &QPushButton::clicked, this, &TForm3::CoolBtn1Click);
    connect(CoolBtn2, &QPushButton::clicked, this, &TForm3::CoolBtn2Click);
    connect(CoolBtn3, &QPushButton::clicked, this, &TForm3::CoolBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm3::BitBtn2Click);
    // This signal fires for mouse, keyboard and program changes alike, so code here that alters a
    // list blocks its signals when the handler must not run.
    connect(ListBox2, &QListWidget::itemSelectionChanged, this, &TForm3::ListBox2Click);
    connect(ListBox5, &QListWidget::itemSelectionChanged, this, &TForm3::ListBox5Click);
    connect(ListBox3, &QListWidget::itemSelectionChanged, this, &TForm3::ListBox3Click);
    connect(ListBox6, &QListWidget::itemSelectionChanged, this, &TForm3::ListBox6Click);
    connect(ListBox4, &QListWidget::itemSelectionChanged, this, &TForm3::ListBox4Click);
    connect(ListBox7, &QListWidget::itemSelectionChanged, this, &TForm3::ListBox7Click);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm3::Button3Click);
    for (QListWidget* list : {ListBox1, ListBox2, ListBox3, ListBox4, ListBox5, ListBox6, ListBox7}) {
        // Both objects are watched because key events reach the list itself while mouse events
        // reach its viewport.
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }
}

// Leaves one blank line; its empty count cell is what GridHoldsModels takes to mean that no models
// are shown.
void TForm3::Reset()
{
    CoolStringGrid1->SetRowCount(2);
    CoolStringGrid1->ClearRow(1);
}

void TForm3::SetTroopLabel(const QString& text)
{
    Label4->setText(text);
}

void TForm3::SetGridEditable(bool editable)
{
    CoolStringGrid1->SetEditing(editable);
}

QString TForm3::GridCell(int column, int row) const
{
    return CoolStringGrid1->Cell(column, row);
}

int TForm3::GridRowCount() const
{
    return CoolStringGrid1->RowCount();
}

// Asks the data: a squad without models holds a placeholder at the front of ModelsUnderEdit, so a
// non-empty vector alone proves nothing.
bool TForm3::SquadHasModels() const
{
    const auto& models = comVars().ModelsUnderEdit;
    return !models.empty() && !IsPlaceholder(models.front());
}

// Asks the display rather than the data: a filled line has a count in row 1, even if that count is
// 0.
bool TForm3::GridHoldsModels() const
{
    return !CoolStringGrid1->Cell(kCountColumn, 1).isEmpty();
}

// Grid row 3 gives index 2. Callers must treat any negative result as "no model line", which
// covers an unselected grid, a placeholder squad and a row beyond the models.
int TForm3::CurrentModelIndex() const
{
    const int index = CoolStringGrid1->Row() - 1;
    return SquadHasModels() && index < static_cast<int>(comVars().ModelsUnderEdit.size()) ? index : -1;
}

// Returns the catalogue number of the selected model, found by its name and the current troop
// type. Entries are numbered from 1, so 0 means none was found.
int TForm3::CurrentEntry() const
{
    const int index = CurrentModelIndex();
    if (index < 0)
        return 0;
    const ComVars& vars = comVars();
    return vars.FindEntry(vars.ModelsUnderEdit[static_cast<std::size_t>(index)].Name, vars.CurrentTroopType);
}

// Every showing reloads the dialog from comVars(), so nothing typed in an earlier session is
// carried over.
void TForm3::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TForm3::FormActivate()
{
    ComVars& vars = comVars();
    // Forgets which row and slot the lists were filled for. Without this, reopening on the same
    // row number could keep the lists of the previous squad.
    filledRow_ = -1;
    filledSlot_ = -1;
    for (int column = 0; column < kColumns; ++column) {
        CoolStringGrid1->SetHeader(column, QString::fromLatin1(kHeaders[column]),
            column == kNameColumn ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment(Qt::AlignCenter));
    }
    Image1->setPixmap(TroopPixmap(TroopIconIndex(vars.CurrentTroopType), 32));

    ComboBox1->clear();
    // The squad's present name becomes the first entry and the edited text, so pressing OK at once
    // keeps it. A missing squad gives an empty name.
    const QString squadName = ToQt(vars.SquadUnderEdit ? vars.SquadUnderEdit->Name : std::string());
    ComboBox1->addItem(squadName);
    ComboBox1->setEditText(squadName);

    FillGrid();
    CoolStringGrid1->SetRow(1);

    // The unit's total less this squad as it stands now, so the squad's own share always comes
    // from the grid.
    const std::int32_t unitTotal = LenientNumber(FromQt(unitEditor_.UnitTotalText()));
    // Drops the previous session's value, which RecomputeTotals would otherwise add into the unit
    // and army panels. The squad total it returns does not depend on this.
    unitTotalWithoutSquad_ = 0;
    unitTotalWithoutSquad_ = ClampToInt32(std::int64_t{unitTotal} - RecomputeTotals());
    CoolStringGrid1->SetCol(kCountColumn);
    CoolBtn3->setEnabled(SquadHasModels() && DefaultTest(CoolStringGrid1->Row()));

    for (const std::string& suggestion : SquadNameSuggestions())
        ComboBox1->addItem(ToQt(suggestion));
    // Entries are packed from 1, and the first empty name ends the catalogue. The range test
    // stands first so that Entry is not called beyond the last number. Names equal to the squad's
    // own are skipped, as that is already the first suggestion.
    for (int index = 1; index <= ComVars::kCatalogueSize && !vars.Entry(index).Name.empty(); ++index) {
        const AllModelRec& entry = vars.Entry(index);
        if (entry.TroopType == vars.CurrentTroopType && ToQt(entry.Name) != ComboBox1->currentText())
            ComboBox1->addItem(ToQt(entry.Name));
    }
    SetGridEditable(SquadHasModels());
    // Needed even if the lists are already filled: the unit and army panels still show sums made
    // while unitTotalWithoutSquad_ was zero.
    AfterGridChange();
    // Last: opening the grid's editor would otherwise take the focus from the name.
    ComboBox1->setFocus();
    ComboBox1->lineEdit()->selectAll();
}

// Without models it returns and leaves the grid as it is, so the caller must have blanked the
// first line beforehand.
void TForm3::FillGrid()
{
    if (!SquadHasModels())
        return;
    const auto& models = comVars().ModelsUnderEdit;
    for (std::size_t i = 0; i < models.size(); ++i) {
        const ModelRec& model = models[i];
        const int row = static_cast<int>(i) + 1;
        // The first pass sets the count to 2, which drops surplus rows from a longer squad; each
        // later pass adds one, ending with one row more than there are models.
        CoolStringGrid1->SetRowCount(row + 1);
        for (int column = 0; column < kColumns; ++column) {
            CoolStringGrid1->SetCellAlignment(column, row,
                column == kNameColumn ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment(Qt::AlignCenter));
            // The name links the line to its catalogue entry, so it cannot be typed over. The
            // count, points, characteristics and armour stay editable.
            CoolStringGrid1->SetCellReadOnly(column, row, column == kNameColumn);
        }
        CoolStringGrid1->SetCell(kCountColumn, row, QString::number(model.Count));
        CoolStringGrid1->SetCell(kNameColumn, row, ToQt(model.Name));
        CoolStringGrid1->SetCell(kPointsColumn, row, QString::number(model.Points));
        for (int field = 1; field <= 9; ++field)
            CoolStringGrid1->SetCell(kFirstCharacteristic + field - 1, row, ToQt(ExtractField(model.Chars, field)));
        CoolStringGrid1->SetCell(kFirstArmour, row, ToQt(model.FrontArmour));
        CoolStringGrid1->SetCell(kFirstArmour + 1, row, ToQt(model.SideArmour));
        CoolStringGrid1->SetCell(kFirstArmour + 2, row, ToQt(model.RearArmour));
        // Must follow the SetCell calls, because the colouring compares the text shown in the
        // cells.
        ColourRow(row);
    }
}

void TForm3::ColourPointsCell(int row)
{
    // A model whose name is not in the catalogue for this troop type has nothing to compare with
    // and keeps the plain font.
    const ComVars& vars = comVars();
    const int entry = vars.FindEntry(FromQt(CoolStringGrid1->Cell(kNameColumn, row)), vars.CurrentTroopType);
    const Deviation deviation = entry ? CompareNumber(FromQt(CoolStringGrid1->Cell(kPointsColumn, row)),
                                            vars.Entry(entry).Points)
                                      : Deviation::Same;
    CoolStringGrid1->SetCellFont(kPointsColumn, row, deviation != Deviation::Same,
        deviation == Deviation::Below ? kBelowColour : deviation == Deviation::Above ? kPointsAboveColour : QColor());
}

void TForm3::ColourCharacteristicCell(int column, int row)
{
    const ComVars& vars = comVars();
    const int entry = vars.FindEntry(FromQt(CoolStringGrid1->Cell(kNameColumn, row)), vars.CurrentTroopType);
    Deviation deviation = Deviation::Same;
    if (entry) {
        const AllModelRec& listed = vars.Entry(entry);
        const std::string shown = FromQt(CoolStringGrid1->Cell(column, row));
        // Armour columns 12 to 14 index the three armour texts as 0 to 2. Other columns turn back
        // into a field number: column 7 gives 7 - 3 + 1 = 5, the W field.
        if (column >= kFirstArmour) {
            const std::string* armour[] = {&listed.FrontArmour, &listed.SideArmour, &listed.RearArmour};
            deviation = CompareNumber(shown, *armour[column - kFirstArmour]);
        } else {
            const std::string field = ExtractField(listed.Chars, column - kFirstCharacteristic + 1);
            // The save is not compared like the other characteristics, so its column goes through
            // CompareSave.
            deviation = column == kSaveColumn ? CompareSave(shown, field) : CompareNumber(shown, field);
        }
    }
    CoolStringGrid1->SetCellFont(column, row, deviation != Deviation::Same,
        deviation == Deviation::Below ? kBelowColour : deviation == Deviation::Above ? kAboveColour : QColor());
}

void TForm3::ColourArmourCells(int row)
{
    for (int column = kFirstArmour; column < kColumns; ++column)
        ColourCharacteristicCell(column, row);
}

void TForm3::ColourRow(int row)
{
    ColourPointsCell(row);
    for (int column = kFirstCharacteristic; column < kFirstArmour; ++column)
        ColourCharacteristicCell(column, row);
    ColourArmourCells(row);
}

// Returns true when the model differs from its catalogue entry, which means the Default button has
// something to restore. A row without a model or without an entry gives false.
bool TForm3::DefaultTest(int row) const
{
    const ComVars& vars = comVars();
    const int index = row - 1;
    if (index < 0 || index >= static_cast<int>(vars.ModelsUnderEdit.size()))
        return false;
    const int entry = vars.FindEntry(FromQt(CoolStringGrid1->Cell(kNameColumn, row)), vars.CurrentTroopType);
    return entry && DiffersFromEntry(vars.ModelsUnderEdit[static_cast<std::size_t>(index)], vars.Entry(entry));
}

// Takes counts and points from the cells and passes them to SquadPoints together with the models.
// Returns the squad total as well as showing it, which FormActivate and BitBtn1Click rely on.
std::int32_t TForm3::RecomputeTotals()
{
    const ComVars& vars = comVars();
    const auto& models = vars.ModelsUnderEdit;
    std::vector<LineFigures> figures;
    std::int32_t modelTotal = 0;
    // Stops at the shorter of grid and models, as the two can differ for a moment: CoolBtn2Click
    // erases a model before it removes the row. An empty first count cell ends the loop at once,
    // leaving no figures.
    for (int row = 1; row - 1 < static_cast<int>(models.size()) && row < CoolStringGrid1->RowCount() && GridHoldsModels();
         ++row) {
        const LineFigures line{LenientNumber(FromQt(CoolStringGrid1->Cell(kCountColumn, row))),
            LenientNumber(FromQt(CoolStringGrid1->Cell(kPointsColumn, row)))};
        figures.push_back(line);
        // The figures of every line go into the squad total, but the single-model panel shows the
        // selected line alone, without its count.
        if (row == CoolStringGrid1->Row())
            modelTotal = LineValue(line.points, models[static_cast<std::size_t>(row - 1)]);
    }
    const std::int32_t squadTotal = SquadPoints(models, figures);
    Panel5->setText(QString::number(modelTotal));
    Panel1->setText(QString::number(squadTotal));
    Panel2->setText(QString::number(SaturatingAdd(squadTotal, unitTotalWithoutSquad_)));
    // Summed in 64 bits and clamped once at the end. With 1000 points in other units, 180 in the
    // rest of this unit and 150 in this squad, the army shows 1330.
    Panel3->setText(QString::number(
        ClampToInt32(std::int64_t{vars.ArmyTotalWithoutUnit} + unitTotalWithoutSquad_ + squadTotal)));
    return squadTotal;
}

// What a redraw of the grid did in the original design: the selected row's line becomes the current
// model, its lists are filled when the row changed, and the totals follow.
void TForm3::AfterGridChange()
{
    // Moving along the same row leaves the lists and their selections alone. The second test is
    // needed because the row number can be unchanged after the last model has gone, and the lists
    // must then be emptied.
    if (CoolStringGrid1->Row() != filledRow_ || !GridHoldsModels())
        FillListsForSelectedRow();
    RecomputeTotals();
}

void TForm3::CoolStringGrid1Click()
{
    // Delete is offered only while the grid accepts edits, which is switched off for a squad
    // without models.
    if (CoolStringGrid1->Editing())
        CoolBtn2->setEnabled(true);
    // The name column is read-only, so a click there moves to the count in the same row.
    if (CoolStringGrid1->Col() == kNameColumn)
        CoolStringGrid1->SetCol(kCountColumn);
    // Evaluated on each click, so Default follows both a change of row and figures typed since the
    // last click.
    CoolBtn3->setEnabled(SquadHasModels() && DefaultTest(CoolStringGrid1->Row()));
}

void TForm3::CoolStringGrid1SelectCell(int, int)
{
    AfterGridChange();
}

// Carries each typed change into the model at once, so there is no separate step that collects the
// cells when OK is pressed.
void TForm3::CoolStringGrid1SetEditText(int column, int row, const QString& text)
{
    auto& models = comVars().ModelsUnderEdit;
    const int index = row - 1;
    // The placeholder of an empty squad must not take edits, and a row without a model has nothing
    // to write to.
    if (!SquadHasModels() || index < 0 || index >= static_cast<int>(models.size()))
        return;
    ModelRec& model = models[static_cast<std::size_t>(index)];
    const std::string value = FromQt(text);
    if (column == kCountColumn) {
        // The count is held in one byte. The cell's validator already limits it to 255; the mask
        // makes the narrowing explicit, and 256 would become 0.
        model.Count = static_cast<std::uint8_t>(LenientNumber(value) & 0xFF);
    } else if (column == kPointsColumn) {
        model.Points = LenientNumber(value);
        ColourPointsCell(row);
    } else if (column >= kFirstCharacteristic && column < kFirstArmour) {
        // Characteristics share one text, so the typed value replaces its own field: column 3 is
        // field 1 and column 11 is field 9.
        model.Chars = ReplaceCharacteristic(model.Chars, column - kFirstCharacteristic + 1, value);
        ColourCharacteristicCell(column, row);
    } else if (column >= kFirstArmour) {
        std::string* armour[] = {&model.FrontArmour, &model.SideArmour, &model.RearArmour};
        *armour[column - kFirstArmour] = value;
        ColourArmourCells(CoolStringGrid1->Row());
    }
    RecomputeTotals();
}

void TForm3::CoolBtn1Click()
{
    // Without an add dialog the button does nothing.
    if (addModels_)
        ShowModal(*addModels_);
}

// To be called after ModelsUnderEdit has gained or lost lines. The markers are reset because the
// same row number may now stand for another model: after row 2 is deleted, the former row 3 takes
// its place and needs its own lists.
void TForm3::ModelsChanged()
{
    filledRow_ = -1;
    filledSlot_ = -1;
    FillGrid();
    SetGridEditable(SquadHasModels());
    AfterGridChange();
}

void TForm3::CoolBtn2Click()
{
    const int row = CoolStringGrid1->Row();
    if (row < 1 || !dialogs().Confirm(messages::kDeleteModel))
        return;
    auto& models = comVars().ModelsUnderEdit;
    if (row - 1 < static_cast<int>(models.size()))
        models.erase(models.begin() + (row - 1));
    // Keeps the vector from being empty. SquadHasModels now returns false, so editing is turned
    // off and OK will ask whether to delete the squad.
    if (models.empty())
        models.push_back(PlaceholderModel());

    CoolStringGrid1->ClearRow(row);
    // With rows 1 to 3 the row count is 4: deleting row 2 closes the gap with DeleteRow, while
    // deleting row 3 just shortens the grid to 3. A sole remaining line is kept, blank and not
    // editable, because the grid needs row 1.
    if (row != CoolStringGrid1->RowCount() - 1)
        CoolStringGrid1->DeleteRow(row);
    else if (CoolStringGrid1->RowCount() == 2)
        SetGridEditable(false);
    else
        CoolStringGrid1->SetRowCount(CoolStringGrid1->RowCount() - 1);

    // ModelsChanged may turn the button on again, since FillListsForSelectedRow enables it when
    // the selected row holds a model.
    CoolBtn2->setEnabled(false);
    ModelsChanged();
}

// Restores points, characteristics and armour from the catalogue. The count, the name, the weapons
// and the abilities of the line stay as they are.
void TForm3::CoolBtn3Click()
{
    ComVars& vars = comVars();
    const int row = CoolStringGrid1->Row();
    const int index = CurrentModelIndex();
    const int entry = vars.FindEntry(FromQt(CoolStringGrid1->Cell(kNameColumn, row)), vars.CurrentTroopType);
    if (index < 0 || !entry)
        return;
    const AllModelRec& listed = vars.Entry(entry);
    // Cells and model are both set, because the totals and colours read the cells while OK stores
    // the model.
    CoolStringGrid1->SetCell(kPointsColumn, row, ToQt(listed.Points));
    for (int field = 1; field <= 9; ++field)
        CoolStringGrid1->SetCell(kFirstCharacteristic + field - 1, row, ToQt(ExtractField(listed.Chars, field)));
    CoolStringGrid1->SetCell(kFirstArmour, row, ToQt(listed.FrontArmour));
    CoolStringGrid1->SetCell(kFirstArmour + 1, row, ToQt(listed.SideArmour));
    CoolStringGrid1->SetCell(kFirstArmour + 2, row, ToQt(listed.RearArmour));
    ModelRec& model = vars.ModelsUnderEdit[static_cast<std::size_t>(index)];
    model.Chars = listed.Chars;
    model.Points = LenientNumber(listed.Points);
    model.FrontArmour = listed.FrontArmour;
    model.SideArmour = listed.SideArmour;
    model.RearArmour = listed.RearArmour;
    ColourRow(row);
    // The line now equals its entry, so there is nothing left to restore.
    CoolBtn3->setEnabled(false);
    RecomputeTotals();
}

void TForm3::BitBtn1Click()
{
    ComVars& vars = comVars();
    if (SquadHasModels()) {
        // Relies on SquadUnderEdit being set whenever there are models, as it is dereferenced
        // without a test. Starting from the edited squad keeps the fields that this dialog does
        // not change.
        SquadRec squad = std::move(*vars.SquadUnderEdit);
        squad.Name = FromQt(ComboBox1->currentText());
        // Summed in 64 bits over all rows and clamped when stored, so the addition itself cannot
        // overflow.
        std::int64_t modelCount = 0;
        for (int row = 1; row < CoolStringGrid1->RowCount(); ++row)
            modelCount += LenientNumber(FromQt(CoolStringGrid1->Cell(kCountColumn, row)));
        squad.ModelCount = ClampToInt32(modelCount);
        // Must come before the models are moved out on the next line, because RecomputeTotals
        // reads ModelsUnderEdit.
        squad.Points = RecomputeTotals();
        squad.Models = std::move(vars.ModelsUnderEdit);
        auto& squads = vars.WorkingUnit->Squads;
        // The unit editor's rows count from 1, so row 3 means position 2, and a row of 0 or less
        // is taken as the first. A position past the end means the squad is new and is appended.
        const std::size_t position = static_cast<std::size_t>(std::max(unitEditor_.SelectedRow(), 1) - 1);
        if (position < squads.size())
            squads[position] = std::move(squad);
        else
            squads.push_back(std::move(squad));
        // Both were moved from above, so they are cleared to leave no half-empty squad behind.
        vars.SquadUnderEdit.reset();
        vars.ModelsUnderEdit.clear();
        unitEditor_.RefreshSquadGrid();
    } else {
        // Refusing leaves the dialog open with nothing changed, so models can still be added.
        if (!dialogs().Confirm(messages::DeleteWholeSquad(vars.SquadWord, vars.UnitWord)))
            return;
        unitEditor_.RemoveSelectedSquad();
    }
    // Panel2 holds the rest of the unit plus this squad, as RecomputeTotals last wrote it.
    unitEditor_.SetUnitTotalText(Panel2->text());
    CoolBtn3->setEnabled(false);
    accept();
}

// Edits have gone only to the squad and models under edit, so dropping those two is enough to undo
// them.
void TForm3::BitBtn2Click()
{
    unitEditor_.DropUnplacedRow();
    CoolBtn3->setEnabled(false);
    comVars().SquadUnderEdit.reset();
    comVars().ModelsUnderEdit.clear();
    // Calls the base class by name; a plain reject() would reach the override below and recurse
    // without end.
    QDialog::reject();
}

// Escape arrives here rather than at the Cancel button, and must do the same clean-up.
void TForm3::reject()
{
    BitBtn2Click();
}

// ---- The weapon and ability lists of the current model line ----

int TForm3::FreeWeaponPicks() const
{
    // A model without a catalogue entry has a capacity of 0, so it cannot take any more weapons.
    const int entry = CurrentEntry();
    const int capacity = entry ? comVars().Entry(entry).WeaponCapacity : 0;
    // With a capacity of 5, one standard and one additional weapon leave 3. The result can be
    // negative, so callers compare with 0 or clamp it.
    return capacity - ListBox1->count() - ListBox3->count();
}

int TForm3::FreeAbilityPicks() const
{
    const int entry = CurrentEntry();
    const int limit = entry ? comVars().Entry(entry).AbilityLimit : 0;
    return limit - ListBox4->count();
}

void TForm3::UpdateCounters()
{
    // The caption also takes off the lines in the replace list and stops at 0: 3 free picks with 2
    // replace lines show 1, and with 4 they show 0.
    CoolLabel5->setText(QStringLiteral("Additional Weapons[%1]").arg(std::max(0, FreeWeaponPicks() - ListBox2->count())));
    CoolLabel6->setText(QStringLiteral("Special Abilities[%1]").arg(std::max(0, FreeAbilityPicks())));
}

// Rebuilds the lists for the selected line. The choices for a replace slot are left empty here,
// since they depend on which slot is selected; ListBox2Click fills them.
void TForm3::FillListsForSelectedRow()
{
    filledSlot_ = -1;
    for (QListWidget* list : {ListBox1, ListBox2, ListBox3, ListBox4, ListBox5, ListBox6, ListBox7}) {
        // Clearing a list with a selection would start its handler while the others are only
        // partly cleared.
        const QSignalBlocker quiet(list);
        list->clear();
    }
    for (QPushButton* swap : {Button1, Button2, Button3})
        swap->setEnabled(false);

    const int index = CurrentModelIndex();
    // Leaves filledRow_ as it was. The lists stay empty, the swap buttons stay off, and Delete is
    // disabled because there is no line to remove.
    if (CoolStringGrid1->Row() < 1 || !GridHoldsModels() || index < 0) {
        CoolBtn2->setEnabled(false);
        return;
    }
    // Recorded only now that a model is known to exist, so AfterGridChange can skip refilling
    // while the row stays the same.
    filledRow_ = CoolStringGrid1->Row();
    const ModelRec& model = comVars().ModelsUnderEdit[static_cast<std::size_t>(index)];
    FillList(ListBox1, model.StandardWeapons);
    FillList(ListBox2, model.ReplaceWeapons);
    FillList(ListBox3, model.AdditionalWeapons);
    FillList(ListBox4, model.SpecialAbilities);
    if (const int entry = CurrentEntry()) {
        const AllModelRec& listed = comVars().Entry(entry);
        const auto offer = [](QListWidget* available, QListWidget* taken, const OptionalSortedList& lines) {
            if (!lines)
                return;
            for (const std::string& line : *lines) {
                // Items that the model already holds are left out, so each catalogue line appears
                // on just one side of the swap button.
                if (!HasItemIgnoringCase(taken, ToQt(line)))
                    AddSortedItem(available, ToQt(line));
            }
        };
        offer(ListBox6, ListBox3, listed.AdditionalWeapons);
        offer(ListBox7, ListBox4, listed.SpecialAbilities);
    }
    UpdateCounters();
    CoolBtn2->setEnabled(true);
}

void TForm3::ListBox2Click()
{
    const int slot = SelectedIndex(ListBox2);
    // Refills the offer only for a different slot. Coming back to the same slot keeps the offer as
    // it stands, including a weapon swapped out by Button1Click.
    if (slot >= 0 && slot != filledSlot_) {
        filledSlot_ = slot;
        const QSignalBlocker quiet(ListBox5);
        ListBox5->clear();
        const int entry = CurrentEntry();
        const OptionalSortedList* slotLines = entry ? &comVars().Entry(entry).ReplaceWeapons : nullptr;
        // Slot n in the list belongs to line n of the entry's replace list, so the order of the
        // model's replace weapons must be kept. The tests run from outside in: an entry, a list
        // that is set, then a line for this slot.
        if (slotLines && *slotLines && slot < static_cast<int>((*slotLines)->size())) {
            const std::string& line = (**slotLines)[static_cast<std::size_t>(slot)];
            // For a line "x,a,b,1,c,2", field 2 gives the default "a", and the pairs starting at
            // fields 3 and 5 give "b,1" and "c,2"; the empty field 7 ends the loop. If the slot
            // holds "b,1", its first field is "b", so only "a" and "c,2" are offered.
            const std::string defaultWeapon = ExtractField(line, 2);
            if (!HasItemIgnoringCase(ListBox2, ToQt(defaultWeapon)))
                ListBox5->addItem(ToQt(defaultWeapon));
            const std::string held = ExtractField(ItemText(ListBox2, slot), 1);
            for (int field = 3; !ExtractField(line, field).empty(); field += 2) {
                const std::string alternative = ExtractField(line, field);
                if (alternative != held)
                    ListBox5->addItem(ToQt(alternative + "," + ExtractField(line, field + 1)));
            }
        }
    }
    // The swap exchanges two items, so unlike the other two buttons this one needs a selection on
    // both sides.
    Button1->setEnabled(SelectedIndex(ListBox5) >= 0);
}

void TForm3::ListBox5Click()
{
    Button1->setEnabled(SelectedIndex(ListBox2) >= 0 && SelectedIndex(ListBox5) >= 0);
}

void TForm3::Button1Click()
{
    const int slot = SelectedIndex(ListBox2);
    const int offered = SelectedIndex(ListBox5);
    const int index = CurrentModelIndex();
    if (slot < 0 || offered < 0 || index < 0)
        return;
    OptionalStringList& held = comVars().ModelsUnderEdit[static_cast<std::size_t>(index)].ReplaceWeapons;
    // The texts are taken before the items are deleted, since both are still needed afterwards.
    const QString old = ListBox2->item(slot)->text();
    const QString chosen = ListBox5->item(offered)->text();
    {
        // Taking or inserting items can move the selection, and ListBox2Click would then clear and
        // refill the very offer that is being changed here.
        const QSignalBlocker quietSlots(ListBox2);
        const QSignalBlocker quietOffer(ListBox5);
        RemoveLine(held, slot);
        delete ListBox2->takeItem(slot);
        ListBox2->insertItem(slot, chosen);
        if (!held)
            held.emplace();
        // Inserting at the same slot keeps each weapon matched to its catalogue line. The position
        // is capped at the list's size: for slot 2 in a list of one line, the weapon goes in at 1.
        held->insert(held->begin() + std::min<std::ptrdiff_t>(slot, static_cast<std::ptrdiff_t>(held->size())), FromQt(chosen));
        delete ListBox5->takeItem(offered);
        // The replaced weapon joins the end of the offer and is selected below along with the
        // slot, so pressing the button again swaps the two back.
        ListBox5->addItem(old);
    }
    SelectRow(ListBox5, ListBox5->count() - 1);
    SelectRow(ListBox2, slot);
    RecomputeTotals();
}

void TForm3::ListBox3Click()
{
    SelectTaken(ListBox3, ListBox6, Button2);
}

void TForm3::ListBox6Click()
{
    // The free picks are counted at the moment of the click, so they reflect each weapon taken or
    // dropped since the row was selected.
    SelectOffered(ListBox6, ListBox3, Button2, FreeWeaponPicks());
}

void TForm3::ListBox4Click()
{
    SelectTaken(ListBox4, ListBox7, Button3);
}

void TForm3::ListBox7Click()
{
    SelectOffered(ListBox7, ListBox4, Button3, FreeAbilityPicks());
}

void TForm3::Button2Click()
{
    const int index = CurrentModelIndex();
    if (index < 0)
        return;
    OptionalStringList& weapons = comVars().ModelsUnderEdit[static_cast<std::size_t>(index)].AdditionalWeapons;
    const int dropped = SelectedIndex(ListBox3);
    const int taken = SelectedIndex(ListBox6);
    {
        const QSignalBlocker quietTaken(ListBox3);
        const QSignalBlocker quietOffer(ListBox6);
        // The list handlers allow a selection in just one of the two lists, and that decides the
        // direction: an offered item is taken, a held one is dropped.
        if (dropped < 0 && taken >= 0) {
            const QString weapon = ListBox6->item(taken)->text();
            ListBox3->addItem(weapon);
            if (!weapons)
                weapons.emplace();
            // Appended to the model in the same order as to the list, because RemoveLine later
            // uses the list's index on the model's lines.
            weapons->push_back(FromQt(weapon));
            delete ListBox6->takeItem(taken);
        } else if (dropped >= 0) {
            // The text must be read before takeItem removes the item from the list.
            AddSortedItem(ListBox6, ListBox3->item(dropped)->text());
            RemoveLine(weapons, dropped);
            delete ListBox3->takeItem(dropped);
            // A model without additional weapons stores no list at all rather than an empty one.
            if (ListBox3->count() == 0)
                weapons.reset();
        }
        ListBox3->clearSelection();
        ListBox6->clearSelection();
    }
    // Must follow the change, because the free picks are counted from the items now in the lists.
    UpdateCounters();
    Button2->setEnabled(false);
    RecomputeTotals();
}

void TForm3::Button3Click()
{
    auto& models = comVars().ModelsUnderEdit;
    const int index = CurrentModelIndex();
    if (index < 0)
        return;
    // Works like Button2Click for the selected line, but a squad-wide ability is also added to or
    // removed from the other lines, which changes models that are not on screen. Their lists are
    // read from the models when their row is selected.
    OptionalStringList& abilities = models[static_cast<std::size_t>(index)].SpecialAbilities;
    const int dropped = SelectedIndex(ListBox4);
    const int taken = SelectedIndex(ListBox7);
    {
        const QSignalBlocker quietTaken(ListBox4);
        const QSignalBlocker quietOffer(ListBox7);
        if (dropped < 0 && taken >= 0) {
            const std::string ability = ItemText(ListBox7, taken);
            ListBox4->addItem(ToQt(ability));
            if (!abilities)
                abilities.emplace();
            abilities->push_back(ability);
            // A squad-wide ability is held by every line of the squad.
            if (IsSquadWide(ability)) {
                for (std::size_t other = 0; other < models.size(); ++other) {
                    if (static_cast<int>(other) == index)
                        continue;
                    if (!models[other].SpecialAbilities)
                        models[other].SpecialAbilities.emplace();
                    models[other].SpecialAbilities->push_back(ability);
                }
            }
            delete ListBox7->takeItem(taken);
        } else if (dropped >= 0) {
            // Copied out because the item is deleted below while the text is still needed to
            // search the other lines.
            const std::string ability = ItemText(ListBox4, dropped);
            AddSortedItem(ListBox7, ToQt(ability));
            RemoveLine(abilities, dropped);
            if (IsSquadWide(ability)) {
                for (std::size_t other = 0; other < models.size(); ++other) {
                    OptionalStringList& held = models[other].SpecialAbilities;
                    // The selected line has already lost the ability through RemoveLine, and a
                    // line without a list has nothing to lose.
                    if (static_cast<int>(other) == index || !held)
                        continue;
                    // Other lines may hold the ability at a different position, so it is looked up
                    // by its text, ignoring case, and the first match is erased.
                    const auto found = std::find_if(held->begin(), held->end(),
                        [&](const std::string& line) { return EqualsIgnoreCase(line, ability); });
                    if (found != held->end())
                        held->erase(found);
                    if (held->empty())
                        held.reset();
                }
            }
            delete ListBox4->takeItem(dropped);
            if (ListBox4->count() == 0)
                abilities.reset();
        }
        ListBox4->clearSelection();
        ListBox7->clearSelection();
    }
    UpdateCounters();
    Button3->setEnabled(false);
    RecomputeTotals();
}

// A right button released over an item, or the menu key on it, shows its specification.
bool TForm3::eventFilter(QObject* watched, QEvent* event)
{
    for (QListWidget* list : {ListBox1, ListBox2, ListBox3, ListBox4, ListBox5, ListBox6, ListBox7}) {
        // An empty result means the event is no request for this list, so the next one is tried.
        // An event that matches none goes to the base class.
        const std::optional<QPoint> at = SpecificationRequest(*list, watched, event);
        if (!at)
            continue;
        const bool abilities = list == ListBox4 || list == ListBox7;
        if (abilities && abilitySpecs_)
            abilitySpecs_->ShowFor(*list, *at, 2);
        else if (!abilities && weaponSpecs_)
            weaponSpecs_->ShowFor(*list, *at);
        // True stops a key press here so that the list does not handle it as well.
        return event->type() == QEvent::KeyPress;   // the mouse release goes on to the list
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace evenmarch
