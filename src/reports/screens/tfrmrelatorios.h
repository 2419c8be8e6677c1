#pragma once
// TfrmRelatorios ("Gerador de Relatórios"): the report generator, where the
// user says which folders, and which of their movements, objects, lawsuits,
// co-parties and non-clients, a report holds: the fixed filters of the
// folder tabs, a direct-filter builder per section, the ordering page and
// the custom folder formats. "Imprimir" checks the values, gathers them into
// CriteriosRelatorio and hands them to the print routines. The caller sets
// the caption, edtTitulo and the properties tipoRelatorio (0 general, 1 loss
// possibility, 2 folder summary) and usaView before showing it; the folder
// screen's summary runs resumoPasta on a screen never shown.
#include "reports/record/criteriosrelatorio.h"
#include "reports/rules/filtrodireto.h"
#include "reports/rules/ordenacaorelatorio.h"
#include "reports/rules/perfisgerador.h"
#include "ui_common/filtrosrelatorio.h"
#include "ui_common/telarelatorios.h"

#include <QDialog>
#include <QHash>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace lavrix::reports {

class PainelFiltroDireto;
class PainelOrdenacao;
class MontadorFiltros;

class TfrmRelatorios : public QDialog, public ui_common::TelaRelatorios, public ui_common::DonoFiltroRelatorio {
    Q_OBJECT

public:
    explicit TfrmRelatorios(QWidget* parent = nullptr);
    ~TfrmRelatorios() override;
    // The installation variant (TfrmRelatoriosMerrow).
    bool variante() const { return m_variante; }

    // The folder summary: kind 2, view-based, the folder in edtPasta and
    // "Imprimir" pressed.
    void resumoPasta(const QString& pasta) override;

    // What the controls hold now (without the checks of "Imprimir").
    CriteriosRelatorio criterios() const;
    // The fields of each section (A1): 0 folders, 1 movements, 2 objects,
    // 3 lawsuits, 4 co-parties, 5 non-clients, 6 unfoldings.
    const QList<TFiltro>& filtros(int secao) const { return m_filtros[std::size_t(secao)]; }

    // Saved filters.
    QWidget* telaFiltros() override { return this; }
    ui_common::FamiliaFiltro familiaFiltro() const override
    {
        return m_variante ? ui_common::FamiliaFiltro::Variante : ui_common::FamiliaFiltro::Relatorios;
    }
    void Busca(int numero) override;
    void LimpaFiltro() override { Button12Click(); }
    QStringList listasTexto() const override;
    QList<ui_common::ListaColunasFiltro> listasColunas() const override;
    QList<ui_common::ListaFiltroDireto> filtrosDiretos() const override;
    void restauraFiltrosDiretos(const QList<ui_common::ListaFiltroDireto>& listas) override;

    void Button1Click();
    void Button12Click();
    void Seguranca();
    void AjustaPesqFormato();

protected:
    // The installation variant: always view-based and of the general kind,
    // "existe" on the detail pages, "Verificar o Litis Consórcio", no
    // multi-selections, no principal-and-dependent switch.
    TfrmRelatorios(QWidget* parent, bool variante);
    void showEvent(QShowEvent* e) override;
    // Closing ends the report data module (the destructor does it too, for
    // the summary's screen that is never shown).
    void done(int resultado) override;

private:
    void monta();
    QWidget* montaImpressao();
    QWidget* montaPastas();
    QWidget* montaComplementos();
    QWidget* montaMovimentacoes();
    QWidget* montaProcessos();
    QWidget* montaObjetos();
    QWidget* montaRelacionamento();
    QWidget* montaFormato();
    QWidget* montaTrabalhista();
    QWidget* paginaFiltroDireto(int secao);
    void FormCreate();
    void FormShow();
    void AjustaLabels();
    void CarregarAbaTrabalhista();
    void populaCampos();
    bool ValidaValores();
    void reabreContasCliente();
    void SpeedButton3Click();
    void SpeedButton27Click();
    void btnTipoProcessoClick();
    void chbRelacionamentoClick(bool marcado);
    void mostraPagina(QWidget* pagina);
    QLineEdit* edit(const QString& nome) const;
    QComboBox* combo(const QString& nome) const;
    QString chave(const QString& nome) const;
    int tipoRelatorio() const;
    bool usaView() const;

    PerfilGerador m_perfil;
    bool m_variante = false;
    QCheckBox* chbChecaLitis = nullptr;
    bool m_usaNovaDistribuicao = false;
    bool m_mostrada = false;
    std::array<QList<TFiltro>, 7> m_filtros; // Pastas, Mov, Obj, Dist, Litis, Naocli, Desdob
    std::array<PainelFiltroDireto*, 6> m_diretos{};
    QList<FormatoPasta> m_formatos;
    QStringList m_codigosTipoP, m_codigosTribunal;
    bool m_multiTipoP = false, m_multiTribunal = false;

    QTabWidget *pgcMain = nullptr, *pgcRelatorios = nullptr;
    QWidget *tabMovimentacoes = nullptr, *tabObjetos = nullptr, *tabFiltrosDiretos = nullptr, *tabTrabalhista = nullptr,
            *pagNaoClientes = nullptr, *pnlMerrow = nullptr, *pnl_variossetores = nullptr;
    PainelOrdenacao* m_ordenacao = nullptr;
    QLabel* lblPesquisa = nullptr;
    QCheckBox *chbRelacionamento = nullptr, *cbUsaApenso = nullptr, *chbProcessoAtual = nullptr, *chbExibeAtual = nullptr;
    QComboBox *dblPesqFormato = nullptr, *dblTipoProcesso = nullptr, *dblUnidade = nullptr, *dblContaCliente = nullptr;
    QToolButton *btnUnidade = nullptr, *btnCliente = nullptr;
    QGroupBox *rdgData = nullptr, *rdgMovimentacoes = nullptr, *rdgMovDatas = nullptr, *rdgFiltroRelacionamento = nullptr;
    QHash<QString, QString> m_colunasTrabalhistas; // look-up name -> labour record column
};

} // namespace lavrix::reports
