#pragma once
// "Importação de Excel": the wizard that defines workbook import layouts (a
// layout's name and workbook, its rules pairing workbook columns with a
// table's columns, the paired columns' computed values) and keeps the
// users' labels of the database's tables and views. It only stores layouts.
#include "case_utilities/data/importexceldados.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace lavrix::case_utilities {

class TFrm_Import_Excel : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Import_Excel(QWidget* parent = nullptr);

    // "Inicial "
    void CarregaLayouts();
    void Btn_NovoLayoutClick();
    void Btn_EditarLayoutClick();
    void Btn_ExcluirLayoutClick();
    // "Primero Passo"
    void SelecionaPlanilha(const QString& path);
    void Btn_CriarClick();
    void Btn_CancelarClick();
    // "Segundo Passo"
    void Btn_NovaRegraClick();
    void Btn_EditarRegraClick();
    void Btn_ExcluirRegraClick();
    void Btn_ListaCamposClick();
    void Btn_AssociarClick();
    void Btn_DesassociarClick();
    void MostraTipoCampo(int linha);
    void Btn_SalvarRegraClick();
    void Btn_CancelarRegraClick();
    void Btn_CondicoesClick();
    void Btn_FinalizarClick();
    void Btn_VoltarClick();
    // "Campo Calculado"
    void Btn_CampoCalculadoClick();
    void Btn_AdicionaParametroClick();
    void Btn_ConcluirCalculadoClick();
    // "Terceiro Passo"
    void Btn_AdicionaCondicaoClick();
    // "Rótulos"
    void CarregaRotulos();

    QString modo() const { return m_modo; }
    int codigoImport() const { return m_codigoImport; }
    int codigoRegra() const { return m_codigoRegra; }
    bool editandoRegra() const { return m_editando; }
    const QList<CampoBDImportacao>& camposBD() const { return m_camposBD; }

    QTabWidget* PageControl1;
    QWidget* Tbs_Inicial;
    QWidget* Tbs_PrimeiroPasso;
    QWidget* Tbs_SegundoPasso;
    QWidget* Tbs_TerceiroPasso;
    QWidget* Tbs_Rotulos;
    QWidget* Tbs_CampoCalculado;
    QTableWidget* Grid_Layouts;
    QPushButton* Btn_NovoLayout;
    QPushButton* Btn_EditarLayout;
    QPushButton* Btn_ExcluirLayout;
    QPushButton* Btn_Fechar;
    QLineEdit* Le_Selecionar_Planilha;
    QPushButton* Btn_Planilha;
    QListWidget* Lst_Colunas_Planilha;
    QLineEdit* Edt_Nome_Importacao;
    QPushButton* Btn_Rotulo;
    QPushButton* Btn_Criar;
    QPushButton* Btn_Cancelar;
    QLabel* Lb_Nome_Layout;
    QTableWidget* Grid_Regras;
    QWidget* Pnl_Regras;
    QPushButton* Btn_NovaRegra;
    QPushButton* Btn_EditarRegra;
    QPushButton* Btn_ExcluirRegra;
    QPushButton* Btn_Voltar;
    QWidget* Pnl_Edicao;
    QComboBox* Cb_Tabela;
    QPushButton* Btn_ListaCampos;
    QLabel* Lb_Codigo_Regra;
    QWidget* Pnl_Listas;
    QListWidget* Lst_Campos_Planilha;
    QListWidget* Lst_Campos_BD;
    QListWidget* Lst_Associados;
    QPushButton* Btn_Associar;
    QPushButton* Btn_Desassociar;
    QPushButton* Btn_CampoCalculado;
    QPushButton* Btn_SalvarRegra;
    QPushButton* Btn_CancelarRegra;
    QPushButton* Btn_Condicoes;
    QPushButton* Btn_Finalizar;
    QComboBox* Cb_Condicao;
    QComboBox* Cb_Campo_Condicao;
    QComboBox* Cb_Comparacao;
    QLineEdit* Edt_Valor;
    QComboBox* Cb_Resultado;
    QPushButton* Btn_AdicionaCondicao;
    QTableWidget* Grid_Condicoes;
    QPushButton* Btn_ConcluirCondicao;
    QPushButton* Btn_VoltarCondicao;
    QLineEdit* Edt_Pesquisa_Rotulo;
    QTableWidget* Grid_Rotulos;
    QPushButton* Btn_VoltarRotulo;
    QComboBox* Cb_Campo_Filtro;
    QLineEdit* Edt_Campo_Regra;
    QPlainTextEdit* Mm_Instrucao_SQL;
    QLineEdit* Edt_Nome_Parametro;
    QPushButton* Btn_AdicionaParametro;
    QTableWidget* Grid_Parametros;
    QPushButton* Btn_ConcluirCalculado;
    QPushButton* Btn_VoltarCalculado;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void montaInicial();
    void montaPrimeiroPasso();
    void montaSegundoPasso();
    void montaTerceiroPasso();
    void montaRotulos();
    void montaCampoCalculado();
    void mostraPagina(QWidget* pagina, QWidget* segunda = nullptr);
    void preencheTabelas();
    void carregaRegras();
    void editando(bool sim);
    void mostraListas(bool sim);
    void preencheCamposBD(const QList<CampoBDImportacao>& campos);
    void preencheLista(QListWidget* lista, const QStringList& itens);
    void limpaCalculado();
    QStringList itens(const QListWidget* lista) const;
    QList<AssociacaoImportacao> associacoes() const;
    int linhaAtual(const QTableWidget* grid) const;

    QString m_modo = QStringLiteral("I");
    int m_codigoImport = 0;
    int m_codigoRegra = 0;
    bool m_editando = false;
    bool m_layoutCriado = false;
    bool m_carregandoRotulos = false;
    bool m_fechando = false;
    QString m_nomePlanilha;
    QList<LayoutImportacao> m_layouts;
    QList<RegraImportacao> m_regras;
    QList<CampoBDImportacao> m_camposBD;
    QList<TabelaImportacao> m_tabelas;
};

} // namespace lavrix::case_utilities
