#pragma once
// "Trabalhista": one labour record of a case folder with its six lists
// (functions, working hours, the claimant's and the respondent's witnesses,
// unhealthy and dangerous agents) and the editor of the list rules that
// decide what each labour lookup field offers. The case folder screen
// creates it for one folder, calls Inserir or ListarRegistro and shows it
// modally; it is freed when it closes. The labour record is qryTrabalhista
// of the folder data module; the lists belong to the screen.
#include "core/clock.h"
#include "platform/dataset/recordset.h"
#include "ui_common/telapastastrabalhista.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace lavrix::folders_quick {

class TDM_Pastas;

class TFrm_Pastas_Trabalhista : public QDialog, public ui_common::TelaPastasTrabalhista {
    Q_OBJECT
public:
    explicit TFrm_Pastas_Trabalhista(QWidget* parent = nullptr);
    ~TFrm_Pastas_Trabalhista() override;

    // The folder's Codigo_Comp, set by the caller before an entry operation.
    QString CodigoPasta;
    // The clock of the permanence of a working period without an end.
    const core::Clock* relogio;

    // A new labour record of the folder (not yet saved).
    void Inserir(const QString& codigoPasta, const QString& idPasta);
    // Loads the labour record of that id for change.
    void ListarRegistro(const QString& id);
    // The typed entries of the folder screen's labour tab: the folder code
    // set, then Inserir or ListarRegistro.
    void insereRegistro(const QString& pasta, const QString& idPasta) override;
    void abreRegistro(const QString& pasta, const QString& id) override;
    // Reopens the six lists of the labour record.
    void AtualizarRegistro(int id);

    // Applies the list rules (all of them, or those of one key).
    void CarregarConfig(const std::optional<QString>& chave = std::nullopt);

    // Handlers.
    void Btn_GravarClick();
    void Btn_AtivarConfigClick();
    void AdicionarRegraClick();
    void ExcluirRegraClick();
    void VerificaCampo(const QString& coluna);
    void AtivaDesativaConfig();
    void Btn_AssociarClick();
    void SB_Cad_ClassificacaoClick();
    void Le_buscaChange();

    // The labour record and the lists.
    db::RecordSet* qryTrabalhista;
    db::RecordSet* qryFuncoes;
    db::RecordSet* qryHorarios;
    db::RecordSet* qryTestReclamante;
    db::RecordSet* qryTestReclamada;
    db::RecordSet* qryAgenteInsalubre;
    db::RecordSet* qryAgentePericul;
    db::RecordSet* qryOcorrencias;
    db::RecordSet* qryListaCategoria;
    db::RecordSet* qryListaTipoOutraParte;

    QTabWidget* PageControl;
    QPushButton* Btn_Gravar;
    QPushButton* Btn_AtivarConfig;
    QComboBox* Cb_Nexo;
    QComboBox* Cb_Responsabilidade;
    QMenu* PopRegra;
    QAction* mnuAdicionarRegra;
    QAction* mnuExcluirRegra;
    QLineEdit* Le_busca;
    QLabel* p_campo;
    QTableView* grdConfig;

    // The lookup field of a column (nullptr when none) and the list it offers.
    QComboBox* campoLookup(const QString& coluna) const;
    db::RecordSet* listaLookup(const QString& coluna) const;
    // The field whose rule menu is open (set when the menu is asked for).
    void definePopup(const QString& coluna) { m_colunaPopup = coluna; }
    // The column being configured, and whether the editor shows the
    // classifications (otherwise the categories).
    QString colunaConfig() const { return m_colunaConfig; }
    bool configClassificacao() const { return m_classificacao; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    struct Lookup {
        QString coluna;
        db::RecordSet* alvo = nullptr;  // the record the field edits
        db::RecordSet* lista = nullptr; // what it offers (by its rule)
        QComboBox* combo = nullptr;
    };
    struct Aba {
        QString sufixo;
        QWidget* aba = nullptr;
        db::RecordSet* rs = nullptr;
        QString tabela;
        int tipo = -1;
        QString rotulo;
        QWidget* entrada = nullptr;
        QWidget* botoes = nullptr;
        QWidget* grade = nullptr; // a table view, or the shared grid
        QTableView* vista() const;
        QPushButton* inserir = nullptr;
        QPushButton* gravar = nullptr;
        QPushButton* cancelar = nullptr;
        QPushButton* apagar = nullptr;
        QPushButton* editar = nullptr;
        QWidget* focoInserir = nullptr;
        bool reclamada = false;
        bool mostrandoGrade = true;
        std::function<bool()> verifica;
    };

    QWidget* criaAbaTrabalhista();
    QWidget* criaAbaConfiguracao();
    Aba& criaAba(const QString& sufixo, const QString& titulo, db::RecordSet* rs, const QString& tabela, int tipo,
                 const QString& rotulo);
    db::RecordSet* criaLista(const char* nome, const QString& sql, const QString& tabela);
    QComboBox* lookup(QWidget* pai, const QString& coluna, db::RecordSet* alvo, const char* limpar);
    void ligaBotoes(Aba& a);
    void TrataBotoes(Aba& a);
    void inserirLinha(Aba& a);
    void editarLinha(Aba& a);
    void gravarLinha(Aba& a);
    void cancelarLinha(Aba& a);
    void apagarLinha(Aba& a);
    void PageControlChange();
    void mostraAbasFilhas(bool mostra);
    void abreRegistro(int id);
    void rotulosTrabalhista(db::RecordSet& rs);
    void abreListaConfig(const QString& busca);
    int idRegistro() const;
    bool fechaConsulta();

    QPointer<TDM_Pastas> m_dm;
    QList<Lookup> m_lookups;
    QList<Aba*> m_abas;
    QWidget* m_abaConfig = nullptr;
    QWidget* m_abaTrabalhista = nullptr;
    QWidget* m_abaAnterior = nullptr;
    QString m_colunaPopup;
    QString m_colunaConfig;
    bool m_classificacao = false;
    bool m_modoConfig = false;
    bool m_fechando = false;
};

} // namespace lavrix::folders_quick
