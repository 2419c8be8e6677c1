#pragma once
// "Impressão documentos do Word": a Word model (.docx or .dotx) filled with
// the folder's opposite party, the folder's data and today's date, written
// read-only to the temporary folder and opened in its program.
#include "ui_common/telareldocword.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::documents {

class TFrmRelDocWord : public QDialog, public ui_common::TelaRelDocWord {
    Q_OBJECT
public:
    explicit TFrmRelDocWord(QWidget* parent = nullptr);

    // The party by its code, the folder the folder screen has current.
    void abreParte(const QString& parte) override;
    void definePasta(const QString& pasta) { m_pasta = pasta; }
    // Where the filled documents go (the program's temporary folder).
    void definePastaTemporaria(const QString& pasta) { m_pastaTemporaria = pasta; }

    void SpeedButton8Click();
    void SpbPreviewClick();

private:
    QString m_parte, m_pasta, m_pastaTemporaria;
    QLineEdit* edtArquivo = nullptr;
    QToolButton* SpeedButton8 = nullptr;
    QPushButton* SpbPreview = nullptr;
    QPushButton* btnOk = nullptr;
};

} // namespace lavrix::documents
