#pragma once
// TfrmDebiteImpressora ("Debites baseados em impressora"): reads the page
// counter file a Kyocera printer exports per account and creates one
// expense per client (quantity the pages, unit value the price per page).
// A child window of the main window, kept to one by the menu.
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace lavrix::expenses {

class TfrmDebiteImpressora : public QWidget {
    Q_OBJECT
public:
    explicit TfrmDebiteImpressora(QWidget* parent);

    // "Procurar arquivo".
    void procurarClick();
    // "Criar debites".
    void criarClick();

    QComboBox* cbAdvogado;
    QComboBox* cbTipoDebite;
    QComboBox* cbSetor;
    QLineEdit* edtValorUnitario;
    QLineEdit* edtArquivo;
    QPushButton* btnProcurar;
    QRadioButton* rbKyocera;
    QPushButton* btnCriar;
    QProgressBar* pbProgresso;
    QLabel* lblProgresso;

private:
    void carregaListas();
};

} // namespace lavrix::expenses
