#pragma once
// The "Pesquisa" tab of the expense screen: the order, number, status,
// lawyers, client, account, type, description, folder, sector, unit,
// requester, invoice, values, CPF, service order, currency, pay, document
// and period criteria, "Grid simplificado" and "&Procurar".
#include "expenses/data/registrodebites.h"
#include "expenses/rules/listasdebite.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace lavrix::expenses {

class PainelPesquisaDebite : public QWidget {
    Q_OBJECT
public:
    explicit PainelPesquisaDebite(QWidget* parent = nullptr);

    FiltroRegistroDebites filtro() const;
    // The status list refilled with the visible captions (the last entry
    // "Todos" keeps -1).
    void preencheStatus(const QList<QPair<int, QString>>& visiveis);
    void definePeriodo(const QDate& de, const QDate& ate);
    // The requester list for a client: an empty entry, "Debites sem
    // solicitante", then the contacts; nothing when it already holds that
    // client's.
    void preencheSolicitantes(const QString& cliente, const QStringList& contatos);
    const QString& clienteSolicitantes() const { return m_clienteSolicitantes; }
    void definePago(PagoDebite p);
    // The CPF filter (integration layout) and the currency filter (MultiplasMoedas).
    void mostraFiltrosOpcionais(bool cpf, bool moeda, const QStringList& moedas);
    void defineContagem(int linhas);
    // The lawyer, type and unit lookups from the screen's own lists, the
    // economic and financial group and development lookups from the data
    // module's cached lists; each starts empty (no filter).
    void preencheListas(const QList<AdvogadoDebite>& advogados, const QList<TipoDebite>& tipos,
                        const QList<QPair<QString, QString>>& unidades);
    // The lawyer filter on one code (added when the list lacks it).
    void defineAdvogado(const QString& codigo);
    // The integration layout's captions of client, account and type.
    void aplicaLegendas(const QString& cliente, const QString& conta, const QString& tipo);

    QComboBox* cbListarPor = nullptr;
    QLineEdit* edtNumero = nullptr;
    QLineEdit* edtDepende = nullptr;
    QComboBox* cbStatus = nullptr;
    QComboBox* cbAdvogado = nullptr;
    QComboBox* cbAdvServ = nullptr;
    QLineEdit* edtCliente = nullptr;
    QToolButton* spCliente = nullptr;
    QComboBox* cbFiltroCliente = nullptr;
    QLineEdit* edtConta = nullptr;
    QToolButton* spConta = nullptr;
    QToolButton* btnLimpaConta = nullptr;
    QComboBox* cbTipoDeb = nullptr;
    QCheckBox* chkTipoEspecifico = nullptr;
    QRadioButton* rbTipoDebite = nullptr;
    QRadioButton* rbTipoAdiantamento = nullptr;
    QRadioButton* rbTipoTodos = nullptr;
    QLineEdit* edtDescricao = nullptr;
    QLineEdit* edtPastas = nullptr;
    QToolButton* spPastas = nullptr;
    QComboBox* cbSolicitante = nullptr;
    QComboBox* cbUnidade = nullptr;
    QLineEdit* edtSetor = nullptr;
    QToolButton* spSetor = nullptr;
    QLineEdit* edtFatura = nullptr;
    QLineEdit* edtValor = nullptr;
    QLineEdit* edtValorCliente = nullptr;
    QLabel* lblValorCliente = nullptr;
    QLabel* lblCPF = nullptr;
    QLineEdit* edtCPF = nullptr;
    QLineEdit* edtNumeroOS = nullptr;
    QLabel* lblMoeda = nullptr;
    QComboBox* cbMoeda = nullptr;
    QRadioButton* rbPagos = nullptr;
    QRadioButton* rbNaoPagos = nullptr;
    QRadioButton* rbPagoTodos = nullptr;
    QRadioButton* rbComGED = nullptr;
    QRadioButton* rbSemGED = nullptr;
    QRadioButton* rbGEDTodos = nullptr;
    QCheckBox* chkUsarDatas = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QCheckBox* chkUsarDatasBaixa = nullptr;
    QDateEdit* dtBaixaInicial = nullptr;
    QDateEdit* dtBaixaFinal = nullptr;
    QComboBox* cbGrupoEconomico = nullptr;
    QComboBox* cbGrupoFinanceiro = nullptr;
    QComboBox* cbEmpreendimento = nullptr;
    QLabel* lblEmpreendimento = nullptr;
    QLineEdit* edtTipoDocPag = nullptr;
    QLineEdit* edtNumDocPag = nullptr;
    QLineEdit* edtDataPag = nullptr;
    QLineEdit* edtDataPag2 = nullptr;
    QLineEdit* edtBancoPag = nullptr;
    QCheckBox* chkGridSimplificado = nullptr;
    QToolButton* btnAjudaGrid = nullptr;
    QPushButton* BtProcura = nullptr;
    QLabel* lblRegistros = nullptr;
    QLabel* lblCliente = nullptr;
    QLabel* lblConta = nullptr;
    QLabel* lblTipoDeb = nullptr;

signals:
    void clienteSaiu();

private:
    void escolheConta();
    QString m_clienteSolicitantes;
};

} // namespace lavrix::expenses
