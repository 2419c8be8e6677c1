#pragma once
// The lawyer registry "Advogados e Escritórios": lawyers, staff and outside
// offices with their search, record, code change and listing, and the child
// lists of the current lawyer (costs, positions and salaries, cost-sector
// allocations, per-client hour values) with the cost spreadsheet.
#include "platform/dataset/recordset.h"
#include "registries/rules/advogado_regras.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::registries {

class TForm_Advogado : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Advogado(QWidget* parent = nullptr);

    // Opens the list empty and shows the count 0.
    void inicia();

    // Search panel and search.
    void SpeedButton3Click(); // "&Procurar"
    void SpeedButton5Click(); // "&Limpar"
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
    inline static const QString mimeCliente = QStringLiteral("application/x-lavrix-cliente");

    // The cost spreadsheet.
    void selecionaPlanilha();
    bool carregaPlanilha(const QString& caminho);
    void importaPlanilha();
    void geraPlanilha();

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
    QWidget* tsPesquisa;
    QWidget* tsDados;
    QWidget* tsControle;
    QWidget* tsCustos;
    QWidget* tsCargos;
    QWidget* tsSetores;
    QWidget* tsValores;
    ui_common::Grid* cxGridAdvogado;
    QLabel* lblQuantidade;

    // Search.
    QLineEdit* edtPesqNome;
    QLineEdit* edtPesqRazao;
    QLineEdit* edtPesqUF;
    QLineEdit* edtPesqCidade;
    QLineEdit* proc;
    QComboBox* ComboBox_Status;
    QComboBox* cbPesqUnidade;
    QCheckBox* chkSemUnidade;
    QComboBox* cbPesqGrupo;
    QLineEdit* edtEntradaDe;
    QLineEdit* edtEntradaAte;
    QLineEdit* edtSaidaDe;
    QLineEdit* edtSaidaAte;
    QLineEdit* edtPesqCargo;
    QComboBox* cbOperadorSalario;
    QLineEdit* edtSalario1;
    QLineEdit* edtSalario2;
    QLabel* lblSalarioE;
    QCheckBox* chkCorrespondentes;
    QCheckBox* chkBackOffice;
    QRadioButton* rbCodigo;
    QRadioButton* rbNome;
    QRadioButton* rbStatus;
    QPushButton* SpeedButton3;
    QPushButton* SpeedButton5;

    // Record.
    QLineEdit* edtCodigo;
    QLineEdit* edtNome;
    QLineEdit* edtRazao;
    QComboBox* cbStatus;
    QLineEdit* edtLogin;
    QLineEdit* edtSenhaLogin;
    QLineEdit* edtPeso;
    QLineEdit* edtContaBancaria;
    QLineEdit* edtBanco1;
    QLineEdit* edtCustoCliente;
    QLineEdit* edtCustoClientePerc;
    QLabel* lblCustoFixo;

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

    // Child lists: the buttons by list.
    struct BotoesFilha {
        QPushButton* inserir = nullptr;
        QPushButton* gravar = nullptr;
        QPushButton* cancelar = nullptr;
        QPushButton* apagar = nullptr;
    };
    QHash<db::RecordSet*, BotoesFilha> botoesFilhas;
    ui_common::Grid* gridClientes;
    ui_common::Grid* gridHoras;
    // The child lists' grids (costs, positions, sectors, clients, hour values).
    QList<ui_common::Grid*> gradesFilhas() const;

    // Spreadsheet.
    QPushButton* btnSelecionaPlanilha;
    QLineEdit* edtPlanilha;
    QPushButton* btnImportar;
    QPushButton* btnGerarPlanilha;
    QLabel* lblAguarde;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void criaPesquisa();
    void criaDados();
    void criaControle();
    void criaCustos();
    void criaCargos();
    void criaSetores();
    void criaValores();
    QWidget* criaBotoesFilha(QWidget* pai, db::RecordSet* rs, const QString& sufixo);
    void estadoMudou();
    void estadoFilhaMudou(db::RecordSet* rs);
    void antesDeGravar(db::RecordSet& r);
    void depoisDeEscrever(db::RecordSet& r);
    void antesDeEditar(db::RecordSet& r);
    void auditoria(const QString& operacao);
    QString aba(db::RecordSet* rs) const;
    void abrePesquisa(const FiltrosAdvogado& f);
    void sincronizaGrid();

    bool m_permiteInativar = false;
    bool m_multiplasMoedas = false;
    QString m_instalacao;
    QString m_codigoInicial;
    QString m_statusInicial;
    bool m_senhaDigitada = false;
    bool m_insercao = false;
    QString m_codigoGravado;
    QList<LinhaAuditoria> m_auditoriaPendente;
    spreadsheet::Sheet m_planilha;
    bool m_layoutRestaurado = false;
    bool m_sincronizando = false;
};

} // namespace lavrix::registries
