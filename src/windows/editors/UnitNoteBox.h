#pragma once

#include "model/Result.h"
#include "model/TextEncoding.h"

#include <QWidget>

class QCheckBox;
class QPlainTextEdit;

namespace evenmarch {

class UnitDraft;

// The unit editor's note on the unit, several lines of the player's own words, and whether the
// unit is kept in reserve.
class UnitNoteBox : public QWidget {
    Q_OBJECT

public:
    explicit UnitNoteBox(QWidget* parent = nullptr);

    // Shows the draft's note and reserve mark.
    void Show(const UnitDraft& draft);
    // The typed note into the draft, in the list's encoding; refused with the message to show when
    // that encoding cannot hold it.
    Result TakeNote(UnitDraft& draft, TextEncoding datafileEncoding) const;

    QPlainTextEdit* NoteEdit() const { return noteEdit; }
    QCheckBox* ReserveCheckBox() const { return reserveCheckBox; }

signals:
    void reserveToggled(bool inReserve);

private:
    QPlainTextEdit* noteEdit;
    QCheckBox* reserveCheckBox;
};

} // namespace evenmarch
