#pragma once
// The integration layout's "Dados" tab of the expense screen (parameter
// DebiteCabIntegracao), used instead of the standard one: the client as
// "Coligada", the identifier account as "Cliente", the type as "Tipo de
// Pagamento", the CPF, the bank reference with its picker and clear button,
// the due date, "Prazo Fatal" and "Prestação de Contas". The lawyer, the
// account and the type are the screen's own lists, bound to the record.
#include "expenses/screens/paineldadosdebite.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class ListaRestrita;
}

namespace lavrix::expenses {

class PainelDadosIntegracaoDebite : public QWidget {
    Q_OBJECT
public:
    PainelDadosIntegracaoDebite(db::RecordSet* registro, QWidget* parent = nullptr);

    void liberaPasta(bool livre);
    // The screen's lawyer and type lists, as the standard tab holds them.
    void preencheAdvogados(const QList<AdvogadoDebite>& advogados);
    void preencheTipos(const QList<TipoDebite>& tipos);
    // AbreConta: every client's accounts, read once (the mark keeps the
    // list from being rebuilt); open, it offers the record's client's.
    void AbreConta(const QList<ContaDebite>& contas);
    bool contasAbertas() const { return m_contasAbertas; }
    // The account list on the record's account of the record's client (codes
    // repeat across clients); the empty row when it has none.
    void posicionaConta();
    // Asked each time a narrowed list drops down.
    void defineContextoListas(std::function<ContextoListasDebite()> contexto) { m_contexto = std::move(contexto); }

    QLineEdit* edtData = nullptr;
    QComboBox* cbTipo = nullptr;
    QLineEdit* edtCliente = nullptr;
    QLabel* lblCliExt = nullptr;      // the record's client name
    QLabel* lblNomeCliente = nullptr; // the name of the typed client code
    QString ultimoClienteNome;        // the code lblNomeCliente was looked up for
    QLineEdit* edtPasta = nullptr;
    ui_common::ListaRestrita* cbAdvogado = nullptr;
    ui_common::ListaRestrita* cbConta = nullptr;
    ui_common::ListaRestrita* cbTipoDeb = nullptr;
    QLineEdit* edtCPF = nullptr;
    QLineEdit* edtBanco = nullptr;
    QPushButton* BtProcurarContas = nullptr;
    QPushButton* BtLimparContas = nullptr;
    QLineEdit* edtVencimento = nullptr;
    QLineEdit* edtPrazoFatal = nullptr;
    QComboBox* cbPrestacao = nullptr;
    QLineEdit* edtQuantidade = nullptr;
    QLineEdit* edtValorUnitAdv = nullptr;
    QPlainTextEdit* memObs = nullptr;

signals:
    void clienteSaiu();
    void advogadoSaiu();
    void tipoEscolhido();

private:
    db::RecordSet* m_registro = nullptr;
    QList<AdvogadoDebite> m_advogados;
    QList<TipoDebite> m_tipos;
    QList<ContaDebite> m_contas;
    bool m_contasAbertas = false;
    std::function<ContextoListasDebite()> m_contexto;
};

} // namespace lavrix::expenses
