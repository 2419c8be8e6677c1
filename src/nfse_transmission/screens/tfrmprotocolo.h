#pragma once
// The upload protocol dialog of the batch screen: the user uploads the
// batch file on the city hall's page ("aqui", the settings row's rps_url;
// only a web address is opened) and types the protocol received, which one
// bound update links to the batch's invoices. One instance for the run.
#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lavrix::nfse_transmission {

class TfrmProtocolo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProtocolo(QWidget* parent = nullptr);
    // The run's one instance, created on first use.
    static TfrmProtocolo& instancia();

    QStringList ListaNotas;
    qint64 NumeroLote = 0;

    QLabel* Label3; // "aqui"
    QLineEdit* edtProtocolo;
    QPushButton* Button1; // "Ok"
    QPushButton* Button2; // "Cancelar"

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Label3Click();
    void Button1Click();
    bool confirmaSaida();
    bool m_vinculado = false;
};

} // namespace lavrix::nfse_transmission
