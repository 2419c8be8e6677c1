// The universal picker's list: its record set, the boxes as the list reads
// them, the building and opening of a mode's list, the grid's columns,
// positioning, marking and the unit and sector boxes.
#include "ui_common/pickers/tform_entrcad.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/dataset/columncaptions.h"
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/pickers/dadosentrcad.h"
#include "ui_common/pickers/perfilseletor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace lavrix::ui_common {

db::RecordSet* TForm_entrcad::fonte() const { return m_fonte; }

void TForm_entrcad::usaFonte(db::RecordSet* rs)
{
    if (m_fonte == rs) return;
    m_fonte = rs;
    cxGridEntrada->setSourceModel(rs == qryUnidade ? m_modeloUnidade : m_modeloTabela, false);
}

CaixasEntrada TForm_entrcad::caixas() const
{
    CaixasEntrada c;
    c.Edit1 = Edit1->text();
    c.indiceBTexto = indiceB->currentText();
    c.indiceBIndice = indiceB->currentIndex();
    c.Edit2 = Edit2->text();
    c.Edit3 = Edit3->text();
    c.Edit4 = Edit4->text();
    c.edt_consulta_livre = edt_consulta_livre->text();
    if (cmbUnidade->isVisibleTo(this)) c.cmbUnidade = cmbUnidade->currentData().toString();
    if (cmbSetor->isVisibleTo(this)) c.cmbSetor = cmbSetor->currentData().toString();
    c.Cbx_Status = Cbx_Status->currentText();
    c.statusVisivel = Cbx_Status->isVisibleTo(this) || Lbl_Status->isVisibleTo(this);
    return c;
}

void TForm_entrcad::monta(int modo, const QString& valor1, const QString& valor2, const QString& texto1,
                          const QString& texto2)
{
    ModoAtual = modo;
    PedidoEntrada p;
    p.Modo = modo;
    p.Valor1 = valor1;
    p.Valor2 = valor2;
    p.Texto1 = texto1;
    p.Texto2 = texto2;
    p.Limite = m_limite;
    p.TipoFormulario = m_tipoFormulario;
    Estado.SelecaoMultipla = SelecaoMultipla;
    db::Database db = core::database();
    ConsultaEntrada c = MontaConsultaEntrada(db, p, caixas(), Estado, contextoEntrada());
    if (!c.construida) return;
    m_listaPropria = false;
    usaFonte(Tabela);
    Tabela->setDatabase(db);
    m_consulta = c;
    AbreConsultaEntrada(*Tabela, db, c);
    if (c.indiceB >= 0 && c.indiceB < indiceB->count()) {
        QSignalBlocker bloqueio(indiceB);
        indiceB->setCurrentIndex(c.indiceB);
    }
}

void TForm_entrcad::abreLista(int modo, const QString& sql, const db::Params& params, const QString& chave,
                              bool propria)
{
    ModoAtual = modo;
    m_listaPropria = propria;
    usaFonte(Tabela);
    m_consulta = ConsultaEntrada();
    m_consulta.construida = true;
    m_consulta.modo = modo;
    m_consulta.sql = sql;
    m_consulta.params = params;
    m_consulta.colunaChave = chave;
    Tabela->close();
    Tabela->setDatabase(core::database());
    Tabela->setSql(sql);
    Tabela->clearParams();
    for (auto it = params.cbegin(); it != params.cend(); ++it) Tabela->setParam(it.key(), it.value());
    Tabela->open();
}

void TForm_entrcad::AtualizaGrid(const QString& chave)
{
    m_chaveGrade = chave;
    Grid* g = cxGridEntrada;
    while (g->columnCount() > 0) g->removeColumn(0);
    ColunasCheck.clear();
    g->setSourceModel(fonte() == qryUnidade ? m_modeloUnidade : m_modeloTabela, true);
    // Captions are the list's columns as words (by the list's own spelling:
    // an engine may fold the names).
    const QFontMetrics fm(g->gridFont());
    db::RecordSet* rs = fonte();
    const int amostra = rs->isActive() ? std::min(rs->recordCount(), 200) : 0;
    for (int i = 0; i < g->columnCount(); ++i) {
        QString titulo = g->column(i).caption;
        for (const QString& c : std::as_const(m_consulta.colunas))
            if (c.compare(g->column(i).field, Qt::CaseInsensitive) == 0) titulo = db::columnCaption(c);
        int largura = fm.horizontalAdvance(titulo) + 16;
        const db::Field* f = rs->findField(g->column(i).field);
        for (int r = 0; f && r < amostra; ++r)
            largura = std::max(largura, fm.horizontalAdvance(rs->displayTextAt(r, f->index())) + 16);
        largura = std::clamp(largura, 50, 700);
        if (i == 0) largura += 10;
        g->updateColumn(i, [&](GridColumn& col) {
            col.caption = titulo;
            col.width = largura;
        });
    }
    g->gridModel()->clearFilters();
    const QModelIndex primeira = g->gridModel()->index(0, 0);
    if (primeira.isValid()) g->setCurrent(primeira);
}

int TForm_entrcad::linhaAtual() const
{
    const QModelIndex fonteLinha = cxGridEntrada->gridModel()->sourceIndex(cxGridEntrada->currentIndex());
    return fonteLinha.isValid() ? fonteLinha.row() : -1;
}

QVariant TForm_entrcad::valorLinha(int linha, const QString& coluna) const
{
    db::RecordSet* rs = fonte();
    if (!rs || !rs->isActive() || linha < 0 || linha >= rs->recordCount() || !rs->findField(coluna)) return {};
    return rs->valueAt(linha, rs->findField(coluna)->index());
}

QString TForm_entrcad::colunaChave() const
{
    if (fonte() == qryUnidade) return QStringLiteral("Codigo");
    QString chave = m_listaPropria ? m_consulta.colunaChave
                                   : ColunaChaveEntrada(ModoAtual, SelecaoMultipla, !Estado.CondicaoExtra.isEmpty());
    if (Tabela->isActive() && !Tabela->findField(chave) && Tabela->findField(QStringLiteral("Descricao")))
        chave = QStringLiteral("Descricao");
    return chave;
}

void TForm_entrcad::posiciona(const QString& valor, bool exato)
{
    if (valor.isEmpty() || !fonte()->isActive()) return;
    db::RecordSet::LocateOptions o = db::RecordSet::CaseInsensitive;
    if (!exato) o |= db::RecordSet::PartialKey;
    if (!fonte()->findField(m_chaveGrade)) return;
    if (!fonte()->locate(m_chaveGrade, valor, o)) {
        // The row may be on a page not read yet.
        if (!fonte()->canFetchMore()) return;
        cxGridEntrada->gridModel()->fetchAll();
        if (!fonte()->locate(m_chaveGrade, valor, o)) return;
    }
    const QModelIndex at = cxGridEntrada->gridModel()->indexOfSource(
        cxGridEntrada->sourceModel()->index(fonte()->row(), 0));
    if (at.isValid()) cxGridEntrada->setCurrent(at);
}

void TForm_entrcad::posicionaAoMostrar(const QString& valor, bool exato)
{
    m_posicao = valor;
    m_posicaoExata = exato;
}

void TForm_entrcad::LimpaCamposPesquisa()
{
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->clear();
}

void TForm_entrcad::preparaTabelaCodigos(const QString& inicial)
{
    LimpaCamposPesquisa();
    Label1->hide();
    indiceB->hide();
    Label2->setText(QStringLiteral("Código"));
    Edit1->setText(inicial);
    Label3->setText(QStringLiteral("Descrição"));
    Edit2->show();
    for (QWidget* w : std::initializer_list<QWidget*>{Edit3, Edit4, Label4, Label5}) w->hide();
}

void TForm_entrcad::habilitaMarcacao(bool multi, bool mostraBarra)
{
    if (!multi) return;
    SelecaoMultipla = true;
    Estado.SelecaoMultipla = true;
    pnSelecao->setVisible(mostraBarra);
    AdicionaColunaGrid(cxGridEntrada, QStringLiteral("CellMultiSelect"), ValueType::Boolean, QStringLiteral("Selecionar"),
                       70, QStringLiteral("C"), 0);
    // ConfiguraColunasCheck: ticked by the user, and first.
    for (int i = 0; i < cxGridEntrada->columnCount(); ++i) {
        if (!cxGridEntrada->column(i).name.startsWith(QLatin1String("ColumnCellMultiSelect"))) continue;
        cxGridEntrada->updateColumn(i, [](GridColumn& c) { c.readOnly = false; });
        cxGridEntrada->moveColumn(i, 0);
    }
}

void TForm_entrcad::filtroAtivoGrid()
{
    if (!core::datamGer().LeParametroLogico(QStringLiteral("MostrarSomenteClienteAtivoGrid"))) return;
    for (int i = 0; i < cxGridEntrada->columnCount(); ++i)
        if (cxGridEntrada->column(i).field.compare(QLatin1String("Status"), Qt::CaseInsensitive) == 0)
            cxGridEntrada->setFilter(i, QStringLiteral("Ativo"), true);
}

void TForm_entrcad::carregaUnidades()
{
    const QString atual = cmbUnidade->currentData().toString();
    QSignalBlocker b(cmbUnidade);
    cmbUnidade->clear();
    db::Database db = core::database();
    for (const ItemEntrada& u : UnidadesEntrada(db)) cmbUnidade->addItem(u.descricao, u.codigo);
    cmbUnidade->setCurrentIndex(cmbUnidade->findData(atual));
}

void TForm_entrcad::carregaSetores()
{
    QSignalBlocker b(cmbSetor);
    cmbSetor->clear();
    db::Database db = core::database();
    for (const ItemEntrada& s : SetoresEntrada(db)) cmbSetor->addItem(s.codigo + QStringLiteral(" - ") + s.descricao, s.codigo);
    cmbSetor->setCurrentIndex(-1);
}

void TForm_entrcad::filtroUnidadeClientes()
{
    if (!core::datamGer().sistemaAberto() || !core::datamGer().sistemaLogico(QStringLiteral("PesquisaCliUnidade"))) return;
    const core::Session& s = core::session();
    for (QWidget* w : std::initializer_list<QWidget*>{lblUnidade, cmbUnidade, btnUnidade}) {
        w->show();
        w->setEnabled(s.allUnits);
    }
    carregaUnidades();
    QString inicial = s.unit;
    if (varianteSeletor(core::datamGer().instalacao()).unidadeInicialUm) {
        inicial = QStringLiteral("1");
        if (!s.allUnits && !s.unit.isEmpty()) inicial = s.unit;
    }
    cmbUnidade->setCurrentIndex(inicial.isEmpty() ? -1 : cmbUnidade->findData(inicial));
}

} // namespace lavrix::ui_common
