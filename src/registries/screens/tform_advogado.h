#pragma once
// The lawyer registry "Advogados e Escritórios": lawyers, staff and outside
// offices with their search, record, code change and listing, and the child
// lists of the current lawyer (costs, positions and salaries, cost-sector
// allocations, per-client hour values) with the cost spreadsheet. Each tab
// is a panel of its own; the window holds the list, the record buttons and
// what a save or a child row asks.
#include "platform/dataset/recordset.h"
#include "registries/rules/advogado_regras.h"
#include "registries/rules/listasadvogado_regras.h"
#include "registries/screens/painelcargosadvogado.h"
#include "registries/screens/painelcontroleadvogado.h"
#include "registries/screens/painelcustosadvogado.h"
#include "registries/screens/paineldadosadvogado.h"
#include "registries/screens/painelpesquisaadvogado.h"
#include "registries/screens/painelsetoresadvogado.h"
#include "registries/screens/painelvaloresadvogado.h"

#include <QHash>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::registries {

class BotoesListaFilha;

class TForm_Advogado : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Advogado(QWidget* parent = nullptr);

    // Opens the list empty and shows the count 0.
    void inicia();

    // "&Procurar" and "&Limpar" of the search tab.
    void SpeedButton3Click();
    void SpeedButton5Click();
    FiltrosAdvogado filtros() const;

    // Record buttons.
    void insere();
    bool grava();
    void cancela();
    void apaga();
    void ok();
    void trocaCodigo();
    // "Copiar p/ Fornecedor": the supplier of the lawyer's code.
    void copiaFornecedor();
    void abreGED();
    void imprime();
    // "Listagem de usuários" and "Relatório de cargos" (Orvane).
    void imprimeSalarios();
    void imprimeCargos();
    void exporta();
    void escolheContaBancaria();
    void escolheClienteCusto();
    // The clear buttons beside unit, sector and group: empty and save.
    void limpaCampo(const QString& campo);

    // Child lists.
    void abreListasFilhas();
    void insereFilha(db::RecordSet* rs);
    bool gravaFilha(db::RecordSet* rs);
    void apagaFilha(db::RecordSet* rs);
    // The child-row guard before a child list's save (tab caption for its
    // message) and that list's own checks.
    void antesDeGravarFilha(db::RecordSet& r, const QString& aba);
    // Appends an hour-value row for the client (the drop of a client).
    void adicionaClienteValores(const QString& cliente);
    // The drag format of a client code dragged from the client list onto the hour values.
    inline static const QString mimeCliente = PainelValoresAdvogado::mimeCliente;

    QString instalacao() const { return m_instalacao; }
    void setInstalacao(const QString& perfil);

    db::RecordSet* qryAdvogado;
    db::RecordSet* qryCusto;
    db::RecordSet* qryCargo;
    db::RecordSet* qrySetorAloc;
    db::RecordSet* qryHoras;
    db::RecordSet* qryClientes;
    db::RecordSet* qryGrupos;
    db::RecordSet* qryUnidades;
    db::RecordSet* qrySetores;
    db::RecordSet* qryTipoServico;

    QTabWidget* pgcPrincipal;
    PainelPesquisaAdvogado* tsPesquisa;
    PainelDadosAdvogado* tsDados;
    PainelControleAdvogado* tsControle;
    PainelCustosAdvogado* tsCustos;
    PainelCargosAdvogado* tsCargos;
    PainelSetoresAdvogado* tsSetores;
    PainelValoresAdvogado* tsValores;
    ui_common::Grid* cxGridAdvogado;
    QLabel* lblQuantidade;
    // The search tab's code filter.
    QLineEdit* proc;
    ui_common::Grid* gridHoras;

    QPushButton* btnInserir;
    QPushButton* btnGravar;
    QPushButton* btnCancelar;
    QPushButton* btnApagar;
    QPushButton* btnOK;
    QPushButton* btnGED;
    QPushButton* btnTrocaCodigo;
    QPushButton* btnCopiaFornecedor;
    QPushButton* btnImprimir;
    QPushButton* btnListagemUsuarios;
    QPushButton* btnRelatorioCargos;
    QPushButton* btnExportar;
    QCheckBox* chkFrenteVerso;

    // The child lists' grids (costs, positions, sectors, clients, hour values).
    QList<ui_common::Grid*> gradesFilhas() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void criaConsultas();
    void criaBarra(QVBoxLayout* raiz);
    void ligaListaFilha(db::RecordSet* rs, ListaAdvogado lista, BotoesListaFilha* botoes);
    void estadoMudou();
    void antesDeGravar(db::RecordSet& r);
    void depoisDeEscrever(db::RecordSet& r);
    void antesDeEditar(db::RecordSet& r);
    void auditoria(const QString& operacao);
    ListaAdvogado lista(const db::RecordSet* rs) const;
    void abrePesquisa(const FiltrosAdvogado& f);
    void sincronizaGrid();

    QHash<const db::RecordSet*, std::pair<ListaAdvogado, BotoesListaFilha*>> m_filhas;
    bool m_permiteInativar = false;
    bool m_multiplasMoedas = false;
    QString m_instalacao;
    QString m_codigoInicial;
    QString m_statusInicial;
    bool m_senhaDigitada = false;
    bool m_insercao = false;
    QString m_codigoGravado;
    QList<LinhaAuditoria> m_auditoriaPendente;
    bool m_layoutRestaurado = false;
    bool m_sincronizando = false;
};

} // namespace lavrix::registries
