#pragma once
// Tform_graf ("Estatísticas e Saneamentos de Processos"): counts the firm's
// folders, with the sums of their values, grouped by any chosen fields, or
// lists the folders that pass the filters, optionally with the rows of one
// related kind. The filter panel holds the fixed filters of the folder pages
// (pgcRelatorios), the ten "Filtros diretos" tabs (PainelFiltroCondicoes),
// the grouping list and the mode controls; the result panel the grid and
// its exports (PainelResultadoEstatistica). "&Procurar" builds the folder
// selection (MontaSQLView) and the result (LeResultadoEstatistica).
#include "reports/data/resultadoestatistica.h"
#include "reports/rules/ordenacaorelatorio.h"
#include "ui_common/filtrosrelatorio.h"

#include <QHash>
#include <QStringList>
#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QToolButton;

namespace lavrix::reports {

class PainelFiltroCondicoes;
class PainelResultadoEstatistica;

class Tform_graf : public QWidget, public ui_common::DonoFiltroRelatorio {
    Q_OBJECT
public:
    explicit Tform_graf(QWidget* parent = nullptr);
    ~Tform_graf() override;

    // Saved filters (origin 4 to save, 3 to select or remove).
    QWidget* telaFiltros() override { return this; }
    ui_common::FamiliaFiltro familiaFiltro() const override { return ui_common::FamiliaFiltro::Estatistica; }
    void Busca(int numero) override;
    void LimpaFiltro() override { Button12Click(); }
    ui_common::Grid* gradeFiltro() override;
    QStringList listasTexto() const override;
    QList<ui_common::ListaFiltroDireto> filtrosDiretos() const override;
    void restauraFiltrosDiretos(const QList<ui_common::ListaFiltroDireto>& listas) override;

    int IdFiltroAtual() const { return m_idFiltroAtual; }
    // The multi-selection dialog's codes in force.
    const QStringList& ListaTipoP() const { return m_listaTipoP; }
    const QStringList& ListaTribunal() const { return m_listaTribunal; }
    PainelFiltroCondicoes* condicoes(AbaEstatistica aba) const { return m_condicoes.value(int(aba)); }
    PainelResultadoEstatistica* resultado() const { return m_resultado; }

    // The handlers.
    void Button1Click();   // "&Procurar"
    void Button11Click();  // "Salvar filtro"
    void Button12Click();  // "Limpar filtro"
    void Seguranca();
    void LimpaResultado();
    void AjustaPesqFormato();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Layout (tform_graf_paginas.cpp).
    QWidget* montaPastas();
    QWidget* montaComplementos();
    QWidget* montaWorkflow();
    QWidget* montaMovimentacoes();
    QWidget* montaProcessos();
    QWidget* montaObjetos();
    QWidget* montaRelacionamento();
    QWidget* montaFormato();
    QWidget* montaAbaCondicoes(AbaEstatistica aba, const QString& legenda);
    QWidget* montaImpressao();
    CriteriosPastasEstatistica criterios() const;

    void FormCreate();
    void AjustaLabels();
    void travaWorkflow();
    bool ValidaValores() const;
    void reabreContasCliente();
    void SpeedButton3Click();
    void SpeedButton27Click();
    void ImprimeGeral();
    OpcoesAbaEstatistica opcoesAba(AbaEstatistica aba) const;
    // The grouping list.
    void Button31Click();
    void Button33Click();
    void Button32Click();
    void ordena(bool paraCima);
    void SB_Expandir_ObsClick();
    // The mode controls.
    void rdmostrarClick();
    void MostraContagemPor(bool mostra);
    void rgusarprcClick();
    void MostraMovimentacoesGrid(bool mostra);
    void MostraObjetosGrid(bool mostra);
    void cbmostramovClick();
    void cbPastaNotInClick();
    void abrePasta(const QString& pasta);
    QString chaveLayout() const;

    QLineEdit* edit(const QString& nome) const;
    QComboBox* combo(const QString& nome) const;
    QString chave(const QString& nome) const;

    QHash<int, PainelFiltroCondicoes*> m_condicoes;
    QHash<int, QString> m_nomesListas;        // the line lists' names in a saved filter
    QHash<int, QCheckBox*> m_aplica;          // the apply boxes (not the folder tab's)
    QHash<int, QGroupBox*> m_mostraLinhas;    // the show-as-rows groups
    CatalogoFiltros m_filtrosPasta;           // the grouping catalogue (C_Agrupa's rows)
    QStringList m_listaTipoP, m_listaTribunal;
    QStringList m_codigosTipoP, m_codigosTribunal;
    QList<FormatoPasta> m_formatos;
    bool m_resultadoVazio = false;            // CondicaoExtra
    int m_idFiltroAtual = -1;
    std::optional<int> m_workflowTravado;
    bool m_usaNovaDistribuicao = false;
    bool m_mostrada = false;

    QTabWidget *pgcMain = nullptr, *pgcRelatorios = nullptr;
    QWidget *Panel1 = nullptr, *tabMovimentacoes = nullptr;
    QGroupBox* grpAgrupa = nullptr;
    QListWidget *C_Agrupa = nullptr, *Lagrupa = nullptr;
    QGroupBox *rdmostrar = nullptr, *rgusarprc = nullptr, *rdgData = nullptr, *rdgMovimentacoes = nullptr,
              *rdgMovDatas = nullptr, *rdgFiltroRelacionamento = nullptr;
    QCheckBox *ChkLeftJoinContagemPor = nullptr, *ckfiltramov = nullptr, *ChkPastasLeftJoinMovimentacoes = nullptr,
              *cbPastaNotIn = nullptr, *cbPastasSemUnidade = nullptr, *chbProcessoAtual = nullptr, *chbExibeAtual = nullptr;
    QComboBox *dblUnidade = nullptr, *dblContaCliente = nullptr, *dblStatusWorkflow = nullptr, *dblPesqFormato = nullptr,
              *dblTipoProcesso = nullptr, *dblProcLocal = nullptr;
    QToolButton *btnUnidade = nullptr, *btnCliente = nullptr, *btnLimpaStatusWorkflow = nullptr;
    QLabel* lblPesquisa = nullptr;
    PainelResultadoEstatistica* m_resultado = nullptr;
};

} // namespace lavrix::reports
