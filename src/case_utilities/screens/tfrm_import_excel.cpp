#include "case_utilities/screens/tfrm_import_excel.h"

#include "case_utilities/rules/importexcel.h"
#include "core/session.h"
#include "platform/db/dberror.h"
#include "platform/spreadsheet/spreadsheetreader.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/comunicaerro.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::case_utilities {

namespace {

QString impS(const char* t) { return QString::fromUtf8(t); }

template <class T>
T* nomeImp(T* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QTableWidget* gradeImp(QWidget* pai, const char* nome, const QStringList& titulos)
{
    auto* g = nomeImp(new QTableWidget(0, int(titulos.size()), pai), nome);
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setStretchLastSection(true);
    g->verticalHeader()->setVisible(false);
    return g;
}

void linhaImp(QTableWidget* g, const QStringList& valores)
{
    const int r = g->rowCount();
    g->insertRow(r);
    for (int c = 0; c < valores.size(); ++c) g->setItem(r, c, new QTableWidgetItem(valores.at(c)));
}

QListWidget* listaImp(QWidget* pai, const char* nome)
{
    auto* l = nomeImp(new QListWidget(pai), nome);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

} // namespace

TFrm_Import_Excel::TFrm_Import_Excel(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Import_Excel"));
    setWindowTitle(impS("Importação de Excel"));
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = nomeImp(new QTabWidget(this), "PageControl1");
    raiz->addWidget(PageControl1);
    montaInicial();
    montaPrimeiroPasso();
    montaSegundoPasso();
    montaTerceiroPasso();
    montaRotulos();
    montaCampoCalculado();
    mostraPagina(Tbs_Inicial);
    resize(980, 600);
    setAttribute(Qt::WA_DeleteOnClose);
    ui_common::DesabilitaMinimizar(this);
    CarregaLayouts();
}

void TFrm_Import_Excel::montaInicial()
{
    Tbs_Inicial = nomeImp(new QWidget(PageControl1), "Tbs_Inicial");
    PageControl1->addTab(Tbs_Inicial, impS("Inicial "));
    auto* l = new QVBoxLayout(Tbs_Inicial);
    Grid_Layouts = gradeImp(Tbs_Inicial, "Grid_Layouts", {impS("ID"), impS("Descrição"), impS("Planilha")});
    l->addWidget(Grid_Layouts, 1);
    auto* b = new QHBoxLayout;
    Btn_NovoLayout = nomeImp(new QPushButton(impS("Novo Layout"), Tbs_Inicial), "Btn_NovoLayout");
    Btn_EditarLayout = nomeImp(new QPushButton(impS("Editar Layout"), Tbs_Inicial), "Btn_EditarLayout");
    Btn_ExcluirLayout = nomeImp(new QPushButton(impS("Excluir Layout"), Tbs_Inicial), "Btn_ExcluirLayout");
    Btn_Fechar = nomeImp(new QPushButton(impS("Fechar"), Tbs_Inicial), "Btn_Fechar");
    for (QPushButton* p : {Btn_NovoLayout, Btn_EditarLayout, Btn_ExcluirLayout}) b->addWidget(p);
    b->addStretch(1);
    b->addWidget(Btn_Fechar);
    l->addLayout(b);
    ui::conecta(Btn_NovoLayout, &QPushButton::clicked, this, [this] { Btn_NovoLayoutClick(); });
    ui::conecta(Btn_EditarLayout, &QPushButton::clicked, this, [this] { Btn_EditarLayoutClick(); });
    ui::conecta(Btn_ExcluirLayout, &QPushButton::clicked, this, [this] { Btn_ExcluirLayoutClick(); });
    ui::conecta(Btn_Fechar, &QPushButton::clicked, this, [this] { close(); });
}

void TFrm_Import_Excel::montaPrimeiroPasso()
{
    Tbs_PrimeiroPasso = nomeImp(new QWidget(PageControl1), "Tbs_PrimeiroPasso");
    PageControl1->addTab(Tbs_PrimeiroPasso, impS("Primero Passo"));
    auto* g = new QGridLayout(Tbs_PrimeiroPasso);
    g->addWidget(new QLabel(impS("Selecione a Planilha"), Tbs_PrimeiroPasso), 0, 0);
    Le_Selecionar_Planilha = nomeImp(new QLineEdit(Tbs_PrimeiroPasso), "Le_Selecionar_Planilha");
    Le_Selecionar_Planilha->setReadOnly(true);
    Btn_Planilha = nomeImp(new QPushButton(impS("..."), Tbs_PrimeiroPasso), "Btn_Planilha");
    g->addWidget(Le_Selecionar_Planilha, 0, 1);
    g->addWidget(Btn_Planilha, 0, 2);
    g->addWidget(new QLabel(impS("Campos da Planilha"), Tbs_PrimeiroPasso), 1, 0);
    Lst_Colunas_Planilha = listaImp(Tbs_PrimeiroPasso, "Lst_Colunas_Planilha");
    g->addWidget(Lst_Colunas_Planilha, 1, 1, 1, 2);
    g->addWidget(new QLabel(impS("Nome da Importação :"), Tbs_PrimeiroPasso), 2, 0);
    Edt_Nome_Importacao = nomeImp(new QLineEdit(Tbs_PrimeiroPasso), "Edt_Nome_Importacao");
    Edt_Nome_Importacao->setMaxLength(100);
    g->addWidget(Edt_Nome_Importacao, 2, 1, 1, 2);
    auto* b = new QHBoxLayout;
    Btn_Rotulo = nomeImp(new QPushButton(impS("Rótulo"), Tbs_PrimeiroPasso), "Btn_Rotulo");
    Btn_Criar = nomeImp(new QPushButton(impS("Criar"), Tbs_PrimeiroPasso), "Btn_Criar");
    Btn_Cancelar = nomeImp(new QPushButton(impS("Cancelar"), Tbs_PrimeiroPasso), "Btn_Cancelar");
    b->addWidget(Btn_Rotulo);
    b->addStretch(1);
    b->addWidget(Btn_Criar);
    b->addWidget(Btn_Cancelar);
    g->addLayout(b, 3, 0, 1, 3);
    ui::conecta(Btn_Planilha, &QPushButton::clicked, this, [this] {
        const QString path = ui::prompts().openFile(impS("Selecione a Planilha"), {}, impS("Planilha Excel (*.xls *.xlsx)"));
        if (!path.isEmpty()) SelecionaPlanilha(path);
    });
    ui::conecta(Btn_Rotulo, &QPushButton::clicked, this, [this] {
        CarregaRotulos();
        mostraPagina(Tbs_Rotulos);
    });
    ui::conecta(Btn_Criar, &QPushButton::clicked, this, [this] { Btn_CriarClick(); });
    ui::conecta(Btn_Cancelar, &QPushButton::clicked, this, [this] { Btn_CancelarClick(); });
}

void TFrm_Import_Excel::montaSegundoPasso()
{
    Tbs_SegundoPasso = nomeImp(new QWidget(PageControl1), "Tbs_SegundoPasso");
    PageControl1->addTab(Tbs_SegundoPasso, impS("Segundo Passo"));
    auto* l = new QVBoxLayout(Tbs_SegundoPasso);
    Lb_Nome_Layout = nomeImp(new QLabel(Tbs_SegundoPasso), "Lb_Nome_Layout");
    l->addWidget(Lb_Nome_Layout);
    Grid_Regras = gradeImp(Tbs_SegundoPasso, "Grid_Regras", {impS("Descrição"), impS("Tabela da Regra")});
    l->addWidget(Grid_Regras, 1);

    Pnl_Regras = nomeImp(new QWidget(Tbs_SegundoPasso), "Pnl_Regras");
    auto* br = new QHBoxLayout(Pnl_Regras);
    br->setContentsMargins(0, 0, 0, 0);
    Btn_NovaRegra = nomeImp(new QPushButton(impS("Nova Regra"), Pnl_Regras), "Btn_NovaRegra");
    Btn_EditarRegra = nomeImp(new QPushButton(impS("Editar Regra"), Pnl_Regras), "Btn_EditarRegra");
    Btn_ExcluirRegra = nomeImp(new QPushButton(impS("Excluir Regra"), Pnl_Regras), "Btn_ExcluirRegra");
    Btn_Voltar = nomeImp(new QPushButton(impS("Voltar"), Pnl_Regras), "Btn_Voltar");
    for (QPushButton* p : {Btn_NovaRegra, Btn_EditarRegra, Btn_ExcluirRegra}) br->addWidget(p);
    br->addStretch(1);
    br->addWidget(Btn_Voltar);
    l->addWidget(Pnl_Regras);

    Pnl_Edicao = nomeImp(new QWidget(Tbs_SegundoPasso), "Pnl_Edicao");
    auto* g = new QGridLayout(Pnl_Edicao);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel(impS("Selecione a tabela que deseja associar : "), Pnl_Edicao), 0, 0);
    Cb_Tabela = nomeImp(new QComboBox(Pnl_Edicao), "Cb_Tabela");
    Cb_Tabela->setMinimumWidth(260);
    Btn_ListaCampos = nomeImp(new QPushButton(impS("Listar Campos"), Pnl_Edicao), "Btn_ListaCampos");
    Lb_Codigo_Regra = nomeImp(new QLabel(impS("0"), Pnl_Edicao), "Lb_Codigo_Regra");
    g->addWidget(Cb_Tabela, 0, 1);
    g->addWidget(Btn_ListaCampos, 0, 2);
    g->addWidget(Lb_Codigo_Regra, 0, 3);

    Pnl_Listas = nomeImp(new QWidget(Pnl_Edicao), "Pnl_Listas");
    auto* gl = new QGridLayout(Pnl_Listas);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->addWidget(new QLabel(impS("Campos da Planilha"), Pnl_Listas), 0, 0);
    gl->addWidget(new QLabel(impS("Campos da BD"), Pnl_Listas), 0, 1);
    gl->addWidget(new QLabel(impS("Associados"), Pnl_Listas), 0, 3);
    Lst_Campos_Planilha = listaImp(Pnl_Listas, "Lst_Campos_Planilha");
    Lst_Campos_BD = listaImp(Pnl_Listas, "Lst_Campos_BD");
    Lst_Associados = listaImp(Pnl_Listas, "Lst_Associados");
    gl->addWidget(Lst_Campos_Planilha, 1, 0);
    gl->addWidget(Lst_Campos_BD, 1, 1);
    auto* meio = new QVBoxLayout;
    Btn_Associar = nomeImp(new QPushButton(impS(">>"), Pnl_Listas), "Btn_Associar");
    Btn_Desassociar = nomeImp(new QPushButton(impS("<<"), Pnl_Listas), "Btn_Desassociar");
    meio->addStretch(1);
    meio->addWidget(Btn_Associar);
    meio->addWidget(Btn_Desassociar);
    meio->addStretch(1);
    gl->addLayout(meio, 1, 2);
    gl->addWidget(Lst_Associados, 1, 3);
    Btn_CampoCalculado = nomeImp(new QPushButton(impS("Adicionar Campo Calculado"), Pnl_Listas), "Btn_CampoCalculado");
    gl->addWidget(Btn_CampoCalculado, 2, 3);
    g->addWidget(Pnl_Listas, 1, 0, 1, 4);

    auto* be = new QHBoxLayout;
    Btn_SalvarRegra = nomeImp(new QPushButton(impS("Salvar Regra"), Pnl_Edicao), "Btn_SalvarRegra");
    Btn_CancelarRegra = nomeImp(new QPushButton(impS("Cancelar Regra"), Pnl_Edicao), "Btn_CancelarRegra");
    Btn_Condicoes = nomeImp(new QPushButton(impS("Condições"), Pnl_Edicao), "Btn_Condicoes");
    Btn_Finalizar = nomeImp(new QPushButton(impS("Finalizar"), Tbs_SegundoPasso), "Btn_Finalizar");
    for (QPushButton* p : {Btn_SalvarRegra, Btn_CancelarRegra, Btn_Condicoes}) be->addWidget(p);
    be->addStretch(1);
    g->addLayout(be, 2, 0, 1, 4);
    l->addWidget(Pnl_Edicao, 2);
    auto* fim = new QHBoxLayout;
    fim->addStretch(1);
    fim->addWidget(Btn_Finalizar);
    l->addLayout(fim);

    ui::conecta(Btn_NovaRegra, &QPushButton::clicked, this, [this] { Btn_NovaRegraClick(); });
    ui::conecta(Btn_EditarRegra, &QPushButton::clicked, this, [this] { Btn_EditarRegraClick(); });
    ui::conecta(Btn_ExcluirRegra, &QPushButton::clicked, this, [this] { Btn_ExcluirRegraClick(); });
    ui::conecta(Btn_Voltar, &QPushButton::clicked, this, [this] { Btn_VoltarClick(); });
    ui::conecta(Btn_ListaCampos, &QPushButton::clicked, this, [this] { Btn_ListaCamposClick(); });
    ui::conecta(Btn_Associar, &QPushButton::clicked, this, [this] { Btn_AssociarClick(); });
    ui::conecta(Btn_Desassociar, &QPushButton::clicked, this, [this] { Btn_DesassociarClick(); });
    ui::conecta(Lst_Campos_BD, &QListWidget::itemDoubleClicked, this,
                [this](QListWidgetItem* i) { MostraTipoCampo(Lst_Campos_BD->row(i)); });
    ui::conecta(Btn_CampoCalculado, &QPushButton::clicked, this, [this] { Btn_CampoCalculadoClick(); });
    ui::conecta(Btn_SalvarRegra, &QPushButton::clicked, this, [this] { Btn_SalvarRegraClick(); });
    ui::conecta(Btn_CancelarRegra, &QPushButton::clicked, this, [this] { Btn_CancelarRegraClick(); });
    ui::conecta(Btn_Condicoes, &QPushButton::clicked, this, [this] { Btn_CondicoesClick(); });
    ui::conecta(Btn_Finalizar, &QPushButton::clicked, this, [this] { Btn_FinalizarClick(); });
    editando(false);
}

void TFrm_Import_Excel::montaTerceiroPasso()
{
    Tbs_TerceiroPasso = nomeImp(new QWidget(PageControl1), "Tbs_TerceiroPasso");
    PageControl1->addTab(Tbs_TerceiroPasso, impS("Terceiro Passo"));
    auto* g = new QGridLayout(Tbs_TerceiroPasso);
    g->addWidget(new QLabel(impS("Condição"), Tbs_TerceiroPasso), 0, 0);
    Cb_Condicao = nomeImp(new QComboBox(Tbs_TerceiroPasso), "Cb_Condicao");
    Cb_Condicao->addItems({QString(), impS("Se"), impS("Se Não"), impS("Registro Existe")});
    g->addWidget(Cb_Condicao, 0, 1);
    g->addWidget(new QLabel(impS("Campo : "), Tbs_TerceiroPasso), 0, 2);
    Cb_Campo_Condicao = nomeImp(new QComboBox(Tbs_TerceiroPasso), "Cb_Campo_Condicao");
    g->addWidget(Cb_Campo_Condicao, 0, 3);
    Cb_Comparacao = nomeImp(new QComboBox(Tbs_TerceiroPasso), "Cb_Comparacao");
    Cb_Comparacao->addItems({QString(), impS("Igual"), impS("Diferente"), impS("Maior"), impS("Maior Igual"), impS("Menor"),
                             impS("Menor Igual"), impS("Verdadeiro"), impS("Falso")});
    g->addWidget(Cb_Comparacao, 0, 4);
    g->addWidget(new QLabel(impS("Valor "), Tbs_TerceiroPasso), 1, 0);
    Edt_Valor = nomeImp(new QLineEdit(Tbs_TerceiroPasso), "Edt_Valor");
    g->addWidget(Edt_Valor, 1, 1);
    g->addWidget(new QLabel(impS("Resultado em :"), Tbs_TerceiroPasso), 1, 2);
    Cb_Resultado = nomeImp(new QComboBox(Tbs_TerceiroPasso), "Cb_Resultado");
    Cb_Resultado->addItems({QString(), impS("Caractér "), impS("Caractér Vazio"), impS("Inteiro Menor Igual 0"),
                            impS("Inteiro Maior 0"), impS("Verdadeiro"), impS("Falso"), impS("Data\\Hora")});
    g->addWidget(Cb_Resultado, 1, 3);
    Btn_AdicionaCondicao = nomeImp(new QPushButton(impS("Adicionar"), Tbs_TerceiroPasso), "Btn_AdicionaCondicao");
    g->addWidget(Btn_AdicionaCondicao, 1, 4);
    Grid_Condicoes = gradeImp(Tbs_TerceiroPasso, "Grid_Condicoes",
                              {impS("Condição"), impS("Campo"), impS("Condição"), impS("Valor \\ Resultado"), impS("Resultado")});
    g->addWidget(Grid_Condicoes, 2, 0, 1, 5);
    auto* b = new QHBoxLayout;
    Btn_ConcluirCondicao = nomeImp(new QPushButton(impS("Concluir"), Tbs_TerceiroPasso), "Btn_ConcluirCondicao");
    Btn_VoltarCondicao = nomeImp(new QPushButton(impS("Voltar"), Tbs_TerceiroPasso), "Btn_VoltarCondicao");
    b->addStretch(1);
    b->addWidget(Btn_ConcluirCondicao);
    b->addWidget(Btn_VoltarCondicao);
    g->addLayout(b, 3, 0, 1, 5);
    ui::conecta(Btn_AdicionaCondicao, &QPushButton::clicked, this, [this] { Btn_AdicionaCondicaoClick(); });
    // Conditions are not kept yet: the page's "Concluir" does nothing.
    ui::conecta(Btn_VoltarCondicao, &QPushButton::clicked, this, [this] { mostraPagina(Tbs_SegundoPasso); });
}

void TFrm_Import_Excel::montaRotulos()
{
    Tbs_Rotulos = nomeImp(new QWidget(PageControl1), "Tbs_Rotulos");
    PageControl1->addTab(Tbs_Rotulos, impS("Rótulos"));
    auto* l = new QVBoxLayout(Tbs_Rotulos);
    auto* p = new QHBoxLayout;
    p->addWidget(new QLabel(impS("Pesquisa Rótulo ( Campo )"), Tbs_Rotulos));
    Edt_Pesquisa_Rotulo = nomeImp(new QLineEdit(Tbs_Rotulos), "Edt_Pesquisa_Rotulo");
    p->addWidget(Edt_Pesquisa_Rotulo, 1);
    l->addLayout(p);
    Grid_Rotulos = gradeImp(Tbs_Rotulos, "Grid_Rotulos", {impS("Código"), impS("Campo"), impS("Usuário")});
    Grid_Rotulos->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    l->addWidget(Grid_Rotulos, 1);
    Btn_VoltarRotulo = nomeImp(new QPushButton(impS("Voltar"), Tbs_Rotulos), "Btn_VoltarRotulo");
    auto* b = new QHBoxLayout;
    b->addStretch(1);
    b->addWidget(Btn_VoltarRotulo);
    l->addLayout(b);
    ui::conecta(Edt_Pesquisa_Rotulo, &QLineEdit::textChanged, this, [this] { CarregaRotulos(); });
    ui::conecta(Grid_Rotulos, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        if (m_carregandoRotulos || i->column() != 2) return;
        GravaRotuloTabela(core::database(), Grid_Rotulos->item(i->row(), 0)->text().toInt(), i->text().trimmed());
    });
    ui::conecta(Btn_VoltarRotulo, &QPushButton::clicked, this, [this] {
        Grid_Rotulos->setRowCount(0);
        mostraPagina(Tbs_PrimeiroPasso);
    });
}

void TFrm_Import_Excel::montaCampoCalculado()
{
    Tbs_CampoCalculado = nomeImp(new QWidget(PageControl1), "Tbs_CampoCalculado");
    PageControl1->addTab(Tbs_CampoCalculado, impS("Campo Calculado"));
    auto* g = new QGridLayout(Tbs_CampoCalculado);
    g->addWidget(new QLabel(impS("Campo Filtro"), Tbs_CampoCalculado), 0, 0);
    Cb_Campo_Filtro = nomeImp(new QComboBox(Tbs_CampoCalculado), "Cb_Campo_Filtro");
    g->addWidget(Cb_Campo_Filtro, 0, 1);
    g->addWidget(new QLabel(impS("Campo Regra"), Tbs_CampoCalculado), 0, 2);
    Edt_Campo_Regra = nomeImp(new QLineEdit(Tbs_CampoCalculado), "Edt_Campo_Regra");
    Edt_Campo_Regra->setReadOnly(true);
    g->addWidget(Edt_Campo_Regra, 0, 3);
    g->addWidget(new QLabel(impS("Instrução SQL"), Tbs_CampoCalculado), 1, 0);
    Mm_Instrucao_SQL = nomeImp(new QPlainTextEdit(Tbs_CampoCalculado), "Mm_Instrucao_SQL");
    Mm_Instrucao_SQL->setPlaceholderText(impS("SELECT * FROM TblPessoas WHERE Nome=:nomepessoa"));
    g->addWidget(Mm_Instrucao_SQL, 1, 1, 1, 3);
    g->addWidget(new QLabel(impS("Nome do Parâmetro"), Tbs_CampoCalculado), 2, 0);
    Edt_Nome_Parametro = nomeImp(new QLineEdit(Tbs_CampoCalculado), "Edt_Nome_Parametro");
    g->addWidget(Edt_Nome_Parametro, 2, 1, 1, 2);
    Btn_AdicionaParametro = nomeImp(new QPushButton(impS("Adicionar"), Tbs_CampoCalculado), "Btn_AdicionaParametro");
    g->addWidget(Btn_AdicionaParametro, 2, 3);
    Grid_Parametros = gradeImp(Tbs_CampoCalculado, "Grid_Parametros", {impS("Campo BD"), impS("Parâmetro")});
    g->addWidget(Grid_Parametros, 3, 0, 1, 4);
    auto* b = new QHBoxLayout;
    Btn_ConcluirCalculado = nomeImp(new QPushButton(impS("Concluir"), Tbs_CampoCalculado), "Btn_ConcluirCalculado");
    Btn_VoltarCalculado = nomeImp(new QPushButton(impS("Voltar"), Tbs_CampoCalculado), "Btn_VoltarCalculado");
    b->addStretch(1);
    b->addWidget(Btn_ConcluirCalculado);
    b->addWidget(Btn_VoltarCalculado);
    g->addLayout(b, 4, 0, 1, 4);
    ui::conecta(Btn_AdicionaParametro, &QPushButton::clicked, this, [this] { Btn_AdicionaParametroClick(); });
    ui::conecta(Btn_ConcluirCalculado, &QPushButton::clicked, this, [this] { Btn_ConcluirCalculadoClick(); });
    ui::conecta(Btn_VoltarCalculado, &QPushButton::clicked, this, [this] {
        limpaCalculado();
        mostraPagina(Tbs_SegundoPasso);
    });
}

void TFrm_Import_Excel::mostraPagina(QWidget* pagina, QWidget* segunda)
{
    for (int i = 0; i < PageControl1->count(); ++i) {
        QWidget* w = PageControl1->widget(i);
        PageControl1->setTabVisible(i, w == pagina || w == segunda);
    }
    PageControl1->setCurrentWidget(pagina);
}

int TFrm_Import_Excel::linhaAtual(const QTableWidget* grid) const
{
    const int r = grid->currentRow();
    return r >= 0 && r < grid->rowCount() ? r : (grid->rowCount() > 0 ? 0 : -1);
}

QStringList TFrm_Import_Excel::itens(const QListWidget* lista) const
{
    QStringList out;
    for (int i = 0; i < lista->count(); ++i) out << lista->item(i)->text();
    return out;
}

void TFrm_Import_Excel::preencheLista(QListWidget* lista, const QStringList& valores)
{
    lista->clear();
    lista->addItems(valores);
}

QList<AssociacaoImportacao> TFrm_Import_Excel::associacoes() const
{
    QList<AssociacaoImportacao> out;
    for (const QString& t : itens(Lst_Associados)) out.append(ParteAssociacao(t));
    return out;
}

// --- "Inicial " ---

void TFrm_Import_Excel::CarregaLayouts()
{
    m_layouts = LayoutsImportacaoAtivos(core::database());
    Grid_Layouts->setRowCount(0);
    for (const LayoutImportacao& l : m_layouts) linhaImp(Grid_Layouts, {QString::number(l.codigo), l.descricao, l.nomePlanilha});
    if (!m_layouts.isEmpty()) Grid_Layouts->setCurrentCell(0, 0);
}

void TFrm_Import_Excel::Btn_NovoLayoutClick()
{
    m_modo = QStringLiteral("I");
    m_codigoImport = 0;
    m_codigoRegra = 0;
    m_layoutCriado = false;
    m_nomePlanilha.clear();
    Le_Selecionar_Planilha->clear();
    Lst_Colunas_Planilha->clear();
    Edt_Nome_Importacao->clear();
    Btn_Criar->setText(impS("Criar"));
    Btn_Voltar->setVisible(true);
    mostraPagina(Tbs_PrimeiroPasso);
}

void TFrm_Import_Excel::Btn_EditarLayoutClick()
{
    const int r = linhaAtual(Grid_Layouts);
    if (r < 0) return;
    const LayoutImportacao l = m_layouts.at(r);
    m_modo = QStringLiteral("E");
    m_codigoImport = l.codigo;
    m_codigoRegra = 0;
    Edt_Nome_Importacao->setText(l.descricao);
    Lb_Nome_Layout->setText(l.descricao);
    Lst_Colunas_Planilha->clear();
    preencheTabelas();
    Btn_Voltar->setVisible(false);
    editando(false);
    carregaRegras();
    mostraPagina(Tbs_SegundoPasso);
}

void TFrm_Import_Excel::Btn_ExcluirLayoutClick()
{
    const int r = linhaAtual(Grid_Layouts);
    if (r < 0) return;
    if (!ui::confirm(impS("Deseja realmente excluir o layout de importação ?"), impS("*** ATENÇÃO ***"), ui::PromptKind::Warning))
        return;
    InativaLayoutImportacao(core::database(), m_layouts.at(r).codigo);
    CarregaLayouts();
}

// --- "Primero Passo" ---

void TFrm_Import_Excel::SelecionaPlanilha(const QString& path)
{
    Le_Selecionar_Planilha->setText(path);
    const CabecalhoImportacao c = LeCabecalhoArquivoImportacao(path);
    m_nomePlanilha = QFileInfo(path).fileName();
    preencheLista(Lst_Colunas_Planilha, c.colunas);
}

void TFrm_Import_Excel::Btn_CriarClick()
{
    const QStringList colunas = itens(Lst_Colunas_Planilha);
    if (const QString recusa = RecusaCriarLayout(Edt_Nome_Importacao->text(), colunas); !recusa.isEmpty()) {
        ui::information(recusa);
        if (Edt_Nome_Importacao->text().trimmed().isEmpty()) Edt_Nome_Importacao->setFocus();
        return;
    }
    if (!ui::confirm(impS("Deseja criar um layout de importação ?"), impS("Atenção"))) return;
    const QString nome = Edt_Nome_Importacao->text().trimmed();
    if (m_modo == QLatin1String("I")) {
        int codigo = 0;
        try {
            codigo = CriaLayoutImportacao(core::database(), {nome, core::session().userCode, m_nomePlanilha, int(colunas.size())});
        } catch (const db::DbError& e) {
            ui::error(impS("Erro ao criar a layout :\r:") + e.text());
            return;
        }
        if (codigo == 0) {
            ui::warning(impS("Já existe uma regra com este nome !"));
            Edt_Nome_Importacao->setFocus();
            return;
        }
        m_codigoImport = codigo;
        m_layoutCriado = true;
    }
    preencheTabelas();
    Lb_Nome_Layout->setText(nome);
    m_codigoRegra = 0;
    editando(false);
    carregaRegras();
    mostraPagina(Tbs_SegundoPasso);
}

void TFrm_Import_Excel::Btn_CancelarClick()
{
    if (m_layoutCriado &&
        !ui::confirm(impS("Deseja realmente cancelar a criação do layout ?"), impS("Cancelar"), ui::PromptKind::Warning))
        return;
    CarregaLayouts();
    mostraPagina(Tbs_Inicial);
}

void TFrm_Import_Excel::preencheTabelas()
{
    m_tabelas = TabelasImportacao(core::database());
    Cb_Tabela->clear();
    for (const TabelaImportacao& t : m_tabelas) Cb_Tabela->addItem(t.rotulo, t.nome);
    Cb_Tabela->setCurrentIndex(-1);
}

// --- "Segundo Passo" ---

void TFrm_Import_Excel::carregaRegras()
{
    m_regras = CarregaRegrasLayout(core::database(), m_codigoImport);
    Grid_Regras->setRowCount(0);
    for (const RegraImportacao& r : m_regras) linhaImp(Grid_Regras, {r.descNomeTabela, r.nomeTabela});
    if (!m_regras.isEmpty()) Grid_Regras->setCurrentCell(0, 0);
}

void TFrm_Import_Excel::editando(bool sim)
{
    m_editando = sim;
    Pnl_Regras->setVisible(!sim);
    Grid_Regras->setEnabled(!sim);
    Pnl_Edicao->setVisible(sim);
    if (!sim) mostraListas(false);
}

void TFrm_Import_Excel::mostraListas(bool sim) { Pnl_Listas->setVisible(sim); }

void TFrm_Import_Excel::preencheCamposBD(const QList<CampoBDImportacao>& campos)
{
    m_camposBD = campos;
    Lst_Campos_BD->clear();
    for (const CampoBDImportacao& c : campos) Lst_Campos_BD->addItem(c.nome);
}

void TFrm_Import_Excel::Btn_NovaRegraClick()
{
    Cb_Tabela->setCurrentIndex(-1);
    preencheCamposBD({});
    Lst_Associados->clear();
    preencheLista(Lst_Campos_Planilha, itens(Lst_Colunas_Planilha));
    m_codigoRegra = 0;
    Lb_Codigo_Regra->setText(impS("0"));
    editando(true);
}

void TFrm_Import_Excel::Btn_ListaCamposClick()
{
    if (Cb_Tabela->currentIndex() < 0) return;
    Lst_Associados->clear();
    const QString tabela = Cb_Tabela->currentData().toString();
    if (m_codigoRegra == 0 || m_modo == QLatin1String("I"))
        preencheCamposBD(ListaCamposTabela(core::database(), tabela));
    else
        preencheCamposBD(ListaCamposBDRegra(core::database(), m_codigoRegra));
    mostraListas(true);
}

void TFrm_Import_Excel::Btn_AssociarClick()
{
    QListWidgetItem* p = Lst_Campos_Planilha->currentItem();
    QListWidgetItem* b = Lst_Campos_BD->currentItem();
    if (!p || !b || !p->isSelected() || !b->isSelected()) return;
    Lst_Associados->addItem(TextoAssociacao({p->text(), b->text()}));
    Lst_Campos_Planilha->clearSelection();
    Lst_Campos_BD->clearSelection();
}

void TFrm_Import_Excel::Btn_DesassociarClick()
{
    if (QListWidgetItem* i = Lst_Associados->currentItem(); i && i->isSelected()) delete Lst_Associados->takeItem(Lst_Associados->row(i));
}

void TFrm_Import_Excel::MostraTipoCampo(int linha)
{
    if (linha < 0 || linha >= m_camposBD.size()) return;
    const CampoBDImportacao& c = m_camposBD.at(linha);
    ui::information(impS("Tipo do Campo : ") + c.tipo + QLatin1Char('\n') + impS("Tamanho Campos : ") + QString::number(c.tamanho));
}

void TFrm_Import_Excel::Btn_SalvarRegraClick()
{
    if (Lst_Associados->count() == 0) {
        ui::information(impS("Favor associar os campos antes de salvar !"));
        return;
    }
    GravacaoRegraImportacao g;
    g.codigoRegra = m_codigoRegra;
    g.codigoImport = m_codigoImport;
    g.nomeTabela = Cb_Tabela->currentData().toString();
    g.descNomeTabela = Cb_Tabela->currentText();
    g.camposPlanilha = itens(Lst_Campos_Planilha);
    g.camposBD = m_camposBD;
    g.associacoes = associacoes();
    try {
        m_codigoRegra = GravaRegraImportacao(core::database(), g);
    } catch (const db::DbError& e) {
        if (g.codigoRegra != 0) throw;
        ui::error(impS("Erro ao criar a regra :\r:") + e.text());
        return;
    }
    Lb_Codigo_Regra->setText(QString::number(m_codigoRegra));
    editando(false);
    carregaRegras();
}

void TFrm_Import_Excel::Btn_CancelarRegraClick()
{
    if (!ui::confirm(impS("Deseja realmente cancelar ?"), impS("Cancelar"))) return;
    Cb_Tabela->setCurrentIndex(-1);
    preencheCamposBD({});
    Lst_Associados->clear();
    editando(false);
    carregaRegras();
}

void TFrm_Import_Excel::Btn_EditarRegraClick()
{
    const int r = linhaAtual(Grid_Regras);
    if (r < 0) return;
    const RegraImportacao regra = m_regras.at(r);
    m_codigoRegra = regra.codigoRegra;
    Lb_Codigo_Regra->setText(QString::number(m_codigoRegra));
    Cb_Tabela->setCurrentIndex(Cb_Tabela->findData(regra.nomeTabela));
    db::Database& db = core::database();
    preencheCamposBD(m_modo == QLatin1String("I") ? ListaCamposTabela(db, regra.nomeTabela)
                                                  : ListaCamposBDRegra(db, m_codigoRegra));
    preencheLista(Lst_Campos_Planilha, ListaCamposPlanilhaRegra(db, m_codigoRegra));
    Lst_Associados->clear();
    for (const AssociacaoImportacao& a : ListaAssociacoesRegra(db, m_codigoRegra)) Lst_Associados->addItem(TextoAssociacao(a));
    editando(true);
    mostraListas(true);
}

void TFrm_Import_Excel::Btn_ExcluirRegraClick()
{
    const int r = linhaAtual(Grid_Regras);
    if (r < 0) return;
    if (!ui::confirm(impS("Deseja realmente excluir a regra ?"), impS("** ATENÇÃO **"), ui::PromptKind::Warning)) return;
    try {
        ExcluiRegraImportacao(core::database(), m_regras.at(r).codigoRegra);
    } catch (const db::DbError& e) {
        ui::error(impS("Erro ao excluir a regra :\r:") + e.text());
        return;
    }
    carregaRegras();
}

void TFrm_Import_Excel::Btn_CondicoesClick()
{
    if (m_codigoRegra == 0) {
        ui::information(impS("Favor salvar a regra antes de inserir condições !"));
        return;
    }
    Cb_Campo_Condicao->clear();
    Cb_Campo_Condicao->addItem(QString());
    Cb_Campo_Condicao->addItems(itens(Lst_Associados));
    mostraPagina(Tbs_TerceiroPasso);
}

void TFrm_Import_Excel::Btn_FinalizarClick()
{
    if (m_editando) {
        ui::warning(impS("Favor salvar ou cancelar o registro atual !"));
        return;
    }
    CarregaLayouts();
    mostraPagina(Tbs_Inicial);
}

void TFrm_Import_Excel::Btn_VoltarClick()
{
    Btn_Criar->setText(impS("Próximo"));
    mostraPagina(Tbs_PrimeiroPasso);
}

// --- "Campo Calculado" ---

void TFrm_Import_Excel::limpaCalculado()
{
    Cb_Campo_Filtro->setCurrentIndex(-1);
    Edt_Campo_Regra->clear();
    Mm_Instrucao_SQL->clear();
    Edt_Nome_Parametro->clear();
    Grid_Parametros->setRowCount(0);
}

void TFrm_Import_Excel::Btn_CampoCalculadoClick()
{
    QListWidgetItem* par = Lst_Associados->currentItem();
    const bool selecionado = par && par->isSelected();
    if (const QString recusa = RecusaCampoCalculado(selecionado, m_codigoRegra); !recusa.isEmpty()) {
        ui::information(recusa);
        return;
    }
    limpaCalculado();
    Cb_Campo_Filtro->clear();
    for (const AssociacaoImportacao& a : associacoes()) Cb_Campo_Filtro->addItem(a.bd);
    const QString campo = ParteAssociacao(par->text()).bd;
    Cb_Campo_Filtro->setCurrentIndex(Cb_Campo_Filtro->findText(campo));
    Edt_Campo_Regra->setText(campo);
    const CampoCalculado c = CarregaCampoCalculado(core::database(), m_codigoRegra, campo);
    Mm_Instrucao_SQL->setPlainText(c.sql);
    for (const ParametroCalculado& p : c.parametros) linhaImp(Grid_Parametros, {p.campoPlanilha, p.nomeParametro});
    mostraPagina(Tbs_CampoCalculado);
}

void TFrm_Import_Excel::Btn_AdicionaParametroClick()
{
    if (Cb_Campo_Filtro->currentText().isEmpty() || Edt_Nome_Parametro->text().trimmed().isEmpty()) {
        ui::information(impS("Favor selecionar\\digitar as condições !"));
        return;
    }
    linhaImp(Grid_Parametros, {Cb_Campo_Filtro->currentText(), Edt_Nome_Parametro->text().trimmed()});
    Cb_Campo_Filtro->setCurrentIndex(-1);
    Edt_Nome_Parametro->clear();
}

void TFrm_Import_Excel::Btn_ConcluirCalculadoClick()
{
    CampoCalculado c;
    c.sql = Mm_Instrucao_SQL->toPlainText();
    for (int r = 0; r < Grid_Parametros->rowCount(); ++r)
        c.parametros.append({Grid_Parametros->item(r, 0)->text(), Grid_Parametros->item(r, 1)->text()});
    if (const QString recusa = RecusaConcluirCalculado(c); !recusa.isEmpty()) {
        ui::information(recusa);
        return;
    }
    GravaCampoCalculado(core::database(), m_codigoRegra, Edt_Campo_Regra->text(), c);
    limpaCalculado();
    mostraPagina(Tbs_SegundoPasso);
}

// --- "Terceiro Passo" ---

void TFrm_Import_Excel::Btn_AdicionaCondicaoClick()
{
    if (const QString recusa = RecusaCondicaoImportacao(Cb_Condicao->currentText(), Cb_Campo_Condicao->currentText(),
                                                        Cb_Comparacao->currentText());
        !recusa.isEmpty()) {
        ui::information(recusa);
        return;
    }
    linhaImp(Grid_Condicoes, {Cb_Condicao->currentText(), Cb_Campo_Condicao->currentText(), Cb_Comparacao->currentText(),
                              Edt_Valor->text(), Cb_Resultado->currentText()});
    for (QComboBox* c : {Cb_Condicao, Cb_Campo_Condicao, Cb_Comparacao, Cb_Resultado}) c->setCurrentIndex(0);
    Edt_Valor->clear();
}

// --- "Rótulos" ---

void TFrm_Import_Excel::CarregaRotulos()
{
    PreencheRotulosVazios(core::database());
    m_carregandoRotulos = true;
    Grid_Rotulos->setRowCount(0);
    for (const RotuloTabela& r : RotulosTabelas(core::database(), Edt_Pesquisa_Rotulo->text().trimmed())) {
        linhaImp(Grid_Rotulos, {QString::number(r.codigo), r.campo, r.usuario});
        const int l = Grid_Rotulos->rowCount() - 1;
        for (int c = 0; c < 2; ++c) Grid_Rotulos->item(l, c)->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    m_carregandoRotulos = false;
}

void TFrm_Import_Excel::closeEvent(QCloseEvent* e)
{
    if (!m_fechando && isVisible() && !ui::confirm(impS("Deseja fechar a tela ?"), impS("Fechar"))) {
        e->ignore();
        return;
    }
    m_fechando = true;
    QDialog::closeEvent(e);
}

} // namespace lavrix::case_utilities
