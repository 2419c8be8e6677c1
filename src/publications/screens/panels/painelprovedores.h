#pragma once
// The providers' groups of the import screen's operation tab: one group per
// web-service provider (RodOdu, AASP, Kurier, Publicações Online, Advise,
// Snap), each built from its row of the providers' table: its fields, the
// fields an import needs filled, its help buttons and its import buttons.
// The panel reads the providers' local settings into its fields and runs
// the provider's import with them; the screen frames each import.
#include <QWidget>

#include <vector>

class QGroupBox;
class QPushButton;

namespace lavrix::publications {

class CaixaLog;
struct DadosLogConfiguracao;

enum class TipoCampoProvedor {
    Texto,       // a line with its label
    Senha,       // a hidden line with its label
    Chave,       // a hidden line with its label, filled by the program only
    Data,        // a date edit with its label
    Marca,       // a check box
    Escolha,     // a radio group: choices in itens
    Periodo,     // a group of two masked dates: their names in itens
    DataOculta,  // one masked date with its label, hidden until asked for
    Botao,       // a button (buttons in a row share one line)
};

// What a field gives the settings log row of an import.
enum class PapelLog { Nenhum, Grupo, Usuario, Associado, Data, Periodo, JaImportadas, Homologacao, SomenteNaoConsultadas };

struct CampoProvedor {
    TipoCampoProvedor tipo;
    const char* nome;                // the control's objectName
    const char* rotulo = "";         // label, check text, group title or button text
    const char* itens = "";          // choices or date names, "|"-separated
    const char* ajuda = "";          // objectName of its help button, if any
    const char* textoAjuda = "";     // what the help button says
    const char* alterna = "";        // Escolha: shown only while the second choice is picked
    bool marcado = false;            // Marca: ticked when built
    const char* obrigatorio = "";    // the warning when an import finds it empty
    PapelLog log = PapelLog::Nenhum;
};

struct Provedor {
    int layout;                      // the import layout (LayoutPublicacao) it serves
    const char* grupo;               // the group's objectName
    const char* titulo;
    const char* botaoImportar;       // the import button's objectName
    std::vector<CampoProvedor> campos;
};

const std::vector<Provedor>& TabelaProvedores();

class PainelProvedores : public QWidget {
    Q_OBJECT
public:
    explicit PainelProvedores(QWidget* parent = nullptr);

    // The group of the layout's provider; nullptr for a layout without one.
    QGroupBox* grupo(int layout) const;
    QList<QGroupBox*> grupos() const { return m_grupos; }
    QPushButton* botaoImportar(int layout) const;

    // The providers' users, keys and options from the local settings; the
    // AASP homologation box only for the maintenance login.
    void carrega(bool homologacao);
    // The RodOdu audit controls, for those who may see them.
    void mostraAuditoria(bool visivel);
    void carregaChaveAASPProducao();
    void Chq_AASP_HomologClick();
    void Rdg_Busca_Pub_KurierClick();

    // Whether the fields the layout's import needs are filled; warns and
    // focuses the first empty one.
    bool preenchido(int layout);
    // Runs the layout's web-service import into the box: the publications
    // found (RodOdu: 1 when any was returned, else 0).
    int importa(int layout, CaixaLog* caixa);
    // RodOdu: "Já Importadas" chosen, its period valid, its period cleared.
    bool jaImportadasRodOdu() const;
    bool periodoRodOduValido() const;
    void limpaPeriodoRodOdu();
    // The provider's part of the settings log row.
    void preencheLog(int layout, DadosLogConfiguracao& d) const;

signals:
    void importacaoPedida(int layout);
    void auditoriaRodOduPedida();

private:
    QWidget* controle(const QString& nome) const;
    QWidget* controle(const char* nome) const;
    QString texto(const char* nome) const;
    QString data(const QString& nome) const;
    QString data(const char* nome) const;
    QString dataDoCampo(const CampoProvedor& c) const;
    bool escolheuSegunda(const char* nome) const;
    bool marcada(const char* nome) const;
    void monta(const Provedor& p);

    QList<QGroupBox*> m_grupos;
};

} // namespace lavrix::publications
