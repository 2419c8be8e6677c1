#pragma once
// The client registry "Clientes": clients (mode 1), prospects and suspects
// (mode 99) and the CRM view (mode 2), with its search, its record tabs and
// the writes of the record (insert, save with its checks, delete, code
// change, status changes and the supplier side). The detail tabs (contacts,
// accounts, CRM history, billing position, links) join through
// registraAbaCliente and follow clienteAtualMudou.
#include "platform/dataset/recordset.h"
#include "registries/rules/cliente_regras_gravacao.h"
#include "registries/rules/cliente_regras_pesquisa.h"
#include "ui_common/telacliente.h"

#include <QHash>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QVBoxLayout;

namespace lavrix::registries {

class PainelCadastroCliente;
class PainelComplementosCliente;
class PainelControleCliente;
class PainelPesquisaCliente;
class TForm_cliente;

// A detail tab of the client registry: made once per window, placed under
// the named page control ("PageControl1" for a main tab, "pgcFinanceiro",
// "pgcDivisao" or "pgcCRM" for a sub-tab) with its caption. Registered at
// start by the subsystem that builds it.
struct AbaCliente {
    QString pai;
    QString titulo;
    std::function<QWidget*(TForm_cliente*)> cria;
};
void registraAbaCliente(const AbaCliente& aba);
void limpaAbasCliente();

// Called when a client saved from a window opened by the invoice register
// must be reloaded there (installed by the invoice register).
using RetornoRegistroFaturas = std::function<void(const QString& codigo)>;
void defineRetornoRegistroFaturas(RetornoRegistroFaturas retorno);

class TForm_cliente : public QWidget, public ui_common::TelaCliente {
    Q_OBJECT
public:
    explicit TForm_cliente(QWidget* parent = nullptr);
    ~TForm_cliente() override;

    // Prepares the window for a mode (1, 99 or 2), opens the record query
    // empty and shows the count.
    void inicia(int modo);
    // Opens the client: the code into proc, the unit filter cleared, the
    // search run; page: a sub-tab caption to show ("Contatos com o cliente",
    // "Proposta").
    void abreCliente(const QString& codigo, int modo, const QString& pagina = {});
    void AbreCliente(const QString& codigo, bool prospects, const QString& pagina) override
    {
        abreCliente(codigo, prospects ? ModoProspects : ModoClientes, pagina);
    }
    bool AbreClienteAgenda(const QString& codigo, const QString& contato) override;
    int modo() const { return m_modo; }
    // The apportionment words ("Clientes" and "Cliente" unless the settings
    // name them otherwise), for the apportionment tab's label and column.
    const QString& rateioPlural() const { return m_rateioPlural; }
    const QString& rateioSingular() const { return m_rateioSingular; }
    // Whether the settings show the billing position (its tab in the CRM
    // view, the invoice link and "Inserir CRM" of the contact history).
    bool exibePosFaturas() const { return m_exibePosFaturas; }
    // Marks the window as opened by the invoice register.
    void abertoPeloRegistroFaturas(bool on) { m_registroFaturas = on; }

    // The search, "&Limpar" and the record buttons.
    void SpeedButton3Click();
    void SpeedButton2Click();
    void insere();
    bool grava();
    void cancela();
    void apaga();
    void ok();
    void trocaCodigo();
    void ativaCliente();
    void ativaProspect();
    void somenteCliente();
    void copiaFornecedor();
    void numera();
    void imprime();
    void etiqueta();
    void exportaExcel();
    void tipoMudou();
    void escolheMunicipio();
    void escolheArquivoCapa();
    void escolheEmpreendimentos();
    void abreGED();
    // "Propostas": the proposals screen on the current client.
    void abrePropostas();
    void novaFichaTempo();

    db::RecordSet* Tcliente;
    QTabWidget* PageControl1;
    QTabWidget* pgcFinanceiro;
    QTabWidget* pgcDivisao;
    QTabWidget* pgcCRM;
    QWidget* tbsPesquisa;
    QWidget* tbsCliente;
    QWidget* tbsFinanceiro;
    QWidget* tbsComplementos;
    QWidget* tbsInfAdicionais;
    QWidget* tbsDivisao;
    QWidget* tbsCRM;
    QWidget* tbsControle;
    QWidget* tbsEmail;
    QStatusBar* StatusBar1;
    QComboBox* Cbx_Tipo;

    // The pages' panels, which hold their controls.
    PainelPesquisaCliente* pesquisa;
    PainelCadastroCliente* cadastro;
    PainelComplementosCliente* complementos;
    PainelControleCliente* controle;

    // Buttons.
    QPushButton* BtOk;
    QPushButton* BtCancela;
    QPushButton* BtGrava;
    QPushButton* BtInsere;
    QPushButton* BtApaga;
    QPushButton* BtTrocaCodigo;
    QPushButton* BtCopiaFornec;
    QPushButton* BtSomenteCliente;
    QPushButton* BtAtivarCliente;
    QPushButton* BtAtivarProspect;
    QPushButton* BtEtiqueta;
    QPushButton* BtImprime;
    QPushButton* BtExportarExcel;
    QCheckBox* chkFrenteVerso;
    QPushButton* BtGED;
    QPushButton* BtPropostas;
    QPushButton* BtNovaFicha;
    QPushButton* BtFechar;

signals:
    // The current client changed while browsing (empty code: none).
    void clienteAtualMudou(const QString& codigo, const QVariant& idCliente);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ligaPaineis();
    void criaBotoes(QVBoxLayout* raiz);
    void aplicaPerfil();
    void aplicaModo();
    void abreVazio();
    void estadoMudou();
    void mostraContagem();
    void mostraGED();
    void seguirClienteAtual();
    void novoRegistro(db::RecordSet& r);
    void antesDeGravar(db::RecordSet& r);
    bool podeAlterar(bool comMensagem) const;
    void pesquisaDeNovo(const QString& localizar);
    void mudaLinha(const char* acesso, bool localiza, const std::function<bool(db::Database&, const QString&)>& muda);

    int m_modo = ModoClientes;
    bool m_carregando = false;
    bool m_baseRight = true;
    bool m_registroFaturas = false;
    QString m_codigoInicial;
    QString m_aniversarioDigitado;
    QString m_perfil;
    QString m_rateioPlural = QStringLiteral("Clientes");
    QString m_rateioSingular = QStringLiteral("Cliente");
    bool m_exibePosFaturas = false;
    QHash<QString, QWidget*> m_abasRegistradas;
    VarianteCliente m_variante;
    db::RecordSet* m_unidades;
    db::RecordSet* m_grupos;
    db::RecordSet* m_advogados;
    db::RecordSet* m_setores;
};

} // namespace lavrix::registries
