#pragma once
// "NFS-e": Belo Horizonte's RPS batch screen, opened by the invoice
// register for a new batch or one sent again. The user moves invoices of
// the register's list into the batch, builds it, signs it and writes it to
// a file; then uploads the file on the city hall's page and links the
// protocol (TfrmProtocolo), or has the batch sent to the web service.
#include "ui_common/telasnfse.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace lavrix::nfse_transmission {

class Tform_nfe : public QDialog, public ui_common::TelaLoteNFSe {
    Q_OBJECT
public:
    explicit Tform_nfe(QWidget* parent = nullptr);

    void inicia(const QString& loteReenvio, const QStringList& notas, std::function<void()> atualizaRegistro) override;

    bool Reenvio = false;
    QString LoteAnterior;

    QTableWidget* dbgNota;
    QListWidget* lstNota;
    QPushButton* SpeedButton3; // ">>"
    QPushButton* SpeedButton1; // ">"
    QPushButton* SpeedButton2; // "<"
    QPushButton* SpeedButton4; // "<<"
    QCheckBox* chbRemove;
    QCheckBox* chbMail;
    QCheckBox* chbWebService;
    QGroupBox* RAdOp;
    QPushButton* Button1; // "Gerar arquivo"
    QPushButton* BtOk;

private:
    void PopulaLista(bool todas);
    void Button1Click();
    QStringList notasDaLista() const;

    QStringList m_notas;
    std::function<void()> m_atualizaRegistro;
};

} // namespace lavrix::nfse_transmission
