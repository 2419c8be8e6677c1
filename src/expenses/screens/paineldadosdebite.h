#pragma once
// The "Dados" tab of the expense screen (standard layout): the record's
// fields bound to the screen's record set, the client-abroad notice and the
// "Não Cobrar" box.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::expenses {

struct LayoutTelaDebite;
struct SetorDebite;

class PainelDadosDebite : public QWidget {
    Q_OBJECT
public:
    PainelDadosDebite(db::RecordSet* registro, QWidget* parent = nullptr);

    void aplicaLayout(const LayoutTelaDebite& l);
    void preencheSetores(const QList<SetorDebite>& setores);
    // The folder field and its picker, free or locked.
    void liberaPasta(bool livre);
    // Sets the box without its reaction (the record-panel refresh).
    void mostraNaoCobrar(bool marcado);
    // The currency field and its label (MultiplasMoedas) and its list.
    void mostraMoeda(bool visivel, const QStringList& moedas);

    QLineEdit* edtData = nullptr;
    QComboBox* cbTipo = nullptr;
    QLineEdit* edtAdvogado = nullptr;
    QLineEdit* edtAdvServ = nullptr;
    QLineEdit* edtCliente = nullptr;
    QLineEdit* edtPasta = nullptr;
    QToolButton* spPasta = nullptr;
    QLineEdit* edtConta = nullptr;
    QLineEdit* edtTipoDeb = nullptr;
    QComboBox* cbSetor = nullptr;
    QLineEdit* edtUnidade = nullptr;
    QLineEdit* edtQuantidade = nullptr;
    QLineEdit* edtValorUnitAdv = nullptr;
    QLineEdit* edtValorUnitCli = nullptr;
    QComboBox* cbMoeda = nullptr;
    QLabel* lblMoeda = nullptr;
    QPlainTextEdit* memObs = nullptr;
    QCheckBox* chkNaoCobrar = nullptr;
    QLabel* lblAviso = nullptr;
    QLabel* lblAdvogado = nullptr;
    QLabel* lblAdvServ = nullptr;
    QLabel* lblCliente = nullptr;
    QLabel* lblNomeCliente = nullptr;
    QLabel* lblConta = nullptr;
    QLabel* lblTipoDeb = nullptr;
    QLabel* lblValorCli = nullptr;

signals:
    // The user (or the screen) changed the box; not sent by mostraNaoCobrar.
    void naoCobrarMudou(bool marcado);
    void pastaDigitada();
    void clienteSaiu();
    void advogadoSaiu();
    void advServSaiu();
    void contaSaiu();
    void obsEntrou();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool m_suspendeNaoCobrar = false;
};

} // namespace lavrix::expenses
