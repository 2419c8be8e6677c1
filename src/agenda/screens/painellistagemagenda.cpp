/*
 * Shows the found agenda entries in a grid and keeps the grid's focus and the record set's current
 * row together. Rows pass through a chain: the record set, its model, the client-side filter and
 * then the grid's own model. Positions handed to callers are rows of the filter, while the record
 * set counts its own rows, so methods map between the two before they read or focus anything.
 * Calculated columns and cell colours are worked out from the fetched rows by rule functions. User
 * actions leave as signals.
 */
#include "agenda/screens/painellistagemagenda.h"

#include "agenda/data/consultasagenda.h"
#include "agenda/rules/ajusteagenda.h"
#include "agenda/rules/listagemagenda.h"
#include "agenda/rules/servicosprazo.h"
#include "agenda/rules/tagendas_backoffice.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "core/routines/contadores.h"
#include "core/session.h"
#include "core/routines/processos.h"
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/grids/cellbuttons.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridpopup.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

// The listing grid's client-side row filter.
class FiltroLinhasAgenda : public QSortFilterProxyModel {
public:
    FiltroLinhasAgenda(db::RecordSet* rs, std::function<bool(int)> visivel, QObject* parent)
        : QSortFilterProxyModel(parent), m_rs(rs), m_visivel(std::move(visivel))
    {
    }
    // The row test depends on state outside the model, which the proxy cannot notice, so a change
    // there needs this call. invalidateRowsFilter is protected in Qt, hence the public wrapper.
    void refaz() { invalidateRowsFilter(); }

protected:
    bool filterAcceptsRow(int row, const QModelIndex&) const override
    {
        // Qt calls this from inside the model, where an exception must not pass through. A row
        // whose test fails stays visible rather than vanishing from the listing.
        try {
            return m_visivel(row);
        } catch (const std::exception&) {
            return true;
        }
    }

private:
    db::RecordSet* m_rs;
    std::function<bool(int)> m_visivel;
};

// The listing's cell colours over the shared painter: the focused row and
// the selection keep the shared look. The observation and folder columns
// carry a small "..." button at their right edge.
class PintorAgenda : public ui_common::GridCellPainter {
public:
    PintorAgenda(ui_common::Grid* grid, std::function<CoresCelula(const QModelIndex&)> cores,
                 std::function<void(const QString& campo)> botao)
        : GridCellPainter(grid), m_grid(grid), m_cores(std::move(cores)),
          m_botoes(grid, {QStringLiteral("Obs"), QStringLiteral("ObsSemEspaco"), QStringLiteral("Pasta")}, std::move(botao))
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The cell goes first and the button over it; the other way round, the cell's background
        // would cover the button.
        pintaCelula(painter, option, index);
        m_botoes.paint(painter, option, index);
    }
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        // The button gets the event first, and the shared painter sees it only when the button did
        // not take it.
        return m_botoes.editorEvent(event, option, index) || GridCellPainter::editorEvent(event, model, option, index);
    }

private:
    void pintaCelula(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        const QModelIndex atual = m_grid->currentIndex();
        // The parent is compared too, because row numbers start again at 0 under each parent of a
        // tree: row 2 of one group is not row 2 of another.
        const bool focada = atual.isValid() && atual.row() == index.row() && atual.parent() == index.parent();
        // Group rows stand for no single entry, so they take the shared look along with the
        // focused and selected rows.
        if (focada || (option.state & QStyle::State_Selected) || m_grid->gridModel()->isGroup(index)) {
            GridCellPainter::paint(painter, option, index);
            return;
        }
        const CoresCelula c = m_cores(index);
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        // The entry's colour is filled by hand and the option's brush is then cleared, so that the
        // style does not paint another background over it. An invalid colour means no fill.
        if (c.fundo.isValid()) painter->fillRect(opt.rect, c.fundo);
        opt.backgroundBrush = Qt::NoBrush;
        if (c.texto.isValid()) opt.palette.setColor(QPalette::Text, c.texto);
        // This replaces whatever weight initStyleOption gave the font, so boldness here comes from
        // the entry's state alone.
        opt.font.setBold(c.negrito);
        // An option may carry no widget; the application's style then draws the item.
        const QWidget* w = opt.widget;
        QStyle* estilo = w ? w->style() : QApplication::style();
        estilo->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
    }

    ui_common::Grid* m_grid;
    std::function<CoresCelula(const QModelIndex&)> m_cores;
    ui_common::CellButtons m_botoes;
};

} // namespace

PainelListagemAgenda::PainelListagemAgenda(QWidget* parent) : QWidget(parent)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    m_grid = new ui_common::Grid(this);
    m_grid->setObjectName(s("cxGrid1"));
    l->addWidget(m_grid);
    // The record set must exist before montaGrade wraps it in a model, so these two calls keep
    // this order.
    montaRegistros();
    montaGrade();
}

void PainelListagemAgenda::montaGrade()
{
    // The listing through its client-side row filter.
    m_modelo = new db::RecordSetModel(m_listagem, this);
    m_filtroLinhas = new FiltroLinhasAgenda(
        m_listagem,
        [this](int row) {
            // A closed set, or a row beyond its count, is accepted before a RecordView is built on
            // it, so the test function only receives rows that exist.
            if (!m_listagem->isActive() || row >= m_listagem->recordCount()) return true;
            // m_linhaVisivel is read at each test, so it may be set after construction;
            // refazFiltro then applies it to the rows already listed.
            return !m_linhaVisivel || m_linhaVisivel(db::RecordView(*m_listagem, row));
        },
        this);
    m_filtroLinhas->setSourceModel(m_modelo);
    m_grid->setSourceModel(m_filtroLinhas);
    // These columns are only hidden. Their fields stay in the record set, where the colours and
    // calculated columns read some of them, such as Ag_EOS, Cliente and status_correspondente.
    for (const char* oculta : {"prazo_lido", "Prazo_Dias", "status_correspondente", "Status", "Ag_EOS", "Cliente",
                               "Data_Prazo_Calc", "Status_Ext"}) {
        const int c = m_grid->columnByField(s(oculta));
        if (c >= 0) m_grid->setColumnVisible(c, false);
    }
    m_grid->rememberDesign();
    // The agenda's own pop-up: export and the column customisation.
    auto* popup = new QMenu(this);
    popup->setObjectName(s("PopupMenuGrid"));
    QAction* exportar = popup->addAction(s("Exportar para o Excel"));
    exportar->setObjectName(s("ExportarparaoExcel1"));
    ui::conecta(exportar, &QAction::triggered, this, [this] { ui_common::ExportaCxGrid(m_grid); });
    QAction* customizar = popup->addAction(s("Customizar Grid"));
    customizar->setObjectName(s("CustomizarGrid1"));
    ui::conecta(customizar, &QAction::triggered, this, [this] {
        // The signal goes out before the customisation opens, so listeners hear of it even when
        // the user then changes nothing.
        emit layoutAlterado();
        ui_common::Customizar1Click(m_grid);
    });
    m_grid->setPopupMenu(popup);
    m_grid->view()->setItemDelegate(new PintorAgenda(m_grid, [this](const QModelIndex& i) {
        CelulaAgenda c;
        const int coluna = i.column();
        if (coluna >= 0 && coluna < m_grid->columnCount()) c.coluna = m_grid->column(coluna).field;
        c.linhaVisual = i.row();
        // Two steps lead from the painted cell to its record: SourceRowRole gives the filter's
        // row, and mapToSource gives the record set's row. With the first two fetched rows
        // filtered out, filter row 0 maps to record row 2.
        const int linhaFiltro = m_grid->gridModel()->data(i, ui_common::GridModel::SourceRowRole).toInt();
        const int linha = m_filtroLinhas->mapToSource(m_filtroLinhas->index(linhaFiltro, 0)).row();
        // When there is no matching record, the colours are decided from the column and the visual
        // row alone.
        if (m_listagem->isActive() && linha >= 0 && linha < m_listagem->recordCount()) {
            const db::RecordView r(*m_listagem, linha);
            c.flag = r.value(s("Flag")).toString();
            c.prazoHoje = r.value(s("Prazo_Hoje")).toString();
            c.statusCorrespondente = r.value(s("status_correspondente"));
            // An entry counts as strategic only when its folder is marked 1 and Ag_EOS reads 0; a
            // null Ag_EOS also reads as 0.
            c.estrategico = r.value(s("PastaProcessoEstrategico")).toInt() == 1 && r.value(s("Ag_EOS")).toInt() == 0;
        }
        return CoresCelulaAgenda(core::datamGer().instalacao(), c, m_corEstrategica ? m_corEstrategica() : QColor());
    }, [this](const QString& campo) { emit botaoColuna(campo); }));
    connect(m_grid, &ui_common::Grid::layoutChangedByUser, this, [this] { emit layoutAlterado(); });
    // The selection model belongs to the view and the models now set on it, so this connection has
    // to follow setSourceModel.
    connect(m_grid->view()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& atual) {
        ui::executa(this, [&] {
            if (!atual.isValid()) return;
            const int linhaFiltro = m_grid->gridModel()->data(atual, ui_common::GridModel::SourceRowRole).toInt();
            const QModelIndex fonte = m_filtroLinhas->mapToSource(m_filtroLinhas->index(linhaFiltro, 0));
            // The record set moves before linhaMudou is emitted, so a listener already reads the
            // newly focused entry. The comparison avoids setting a row that is current already,
            // but the signal goes out in either case.
            if (fonte.isValid() && fonte.row() != m_listagem->row()) m_listagem->setRow(fonte.row());
            emit linhaMudou();
        });
    });
    connect(m_grid->view(), &QTreeView::doubleClicked, this, [this] { ui::executa(this, [this] { emit duploClique(); }); });
}

void PainelListagemAgenda::montaRegistros()
{
    m_listagem = new db::RecordSet(this);
    m_listagem->setObjectName(s("QryAgenda"));
    // Updates are written to this table, with Ident as the key that finds the row.
    m_listagem->setUpdateTable(s("Rirod_Agenda_table"), {s("Ident")});
    using db::ColumnType;
    using db::RecordView;
    auto& rs = *m_listagem;
    // Shared by the calculated fields below; a null Status reads as 0.
    const auto status = [](const RecordView& r) { return r.value(s("Status")).toInt(); };
    const auto prazo = [](const RecordView& r) { return r.value(s("Data_Prazo")).toDateTime(); };
    rs.addField(s("Ident"), ColumnType::Integer).setDisplayLabel(s("Ag. Nº/OS Nº"));
    rs.addCalculatedField(s("Flag"), ColumnType::Text, [=](const RecordView& r) {
          return QVariant(FlagPrazo(status(r), prazo(r), r.value(s("Aviso_dias")).toInt(), QDate::currentDate()));
      }).setDisplayLabel(s("Sta")).setSize(4);
    // Prazo, Hora and Data_Prazo_Calc are three views of the one Data_Prazo value. A missing date
    // gives a null value in each of them rather than a made-up date or time.
    rs.addCalculatedField(s("Prazo"), ColumnType::Date, [=](const RecordView& r) {
          const QDateTime d = prazo(r);
          return d.isValid() ? QVariant(d.date()) : QVariant();
      }).setDisplayLabel(s("Prazo"));
    rs.addCalculatedField(s("Hora"), ColumnType::Text, [=](const RecordView& r) {
          const QDateTime d = prazo(r);
          return d.isValid() ? QVariant(d.time().toString(s("hh:mm"))) : QVariant();
      }).setDisplayLabel(s("Hora"));
    rs.addCalculatedField(s("Data_Prazo_Calc"), ColumnType::Text, [=](const RecordView& r) {
          const QDateTime d = prazo(r);
          return d.isValid() ? QVariant(d.toString(s("dd/MM/yyyy hh:mm"))) : QVariant();
      });
    // The end is set half an hour after the deadline: 14:00 gives 14:30, and 23:45 gives 00:15 on
    // the next day, since the date moves along with the time.
    rs.addCalculatedField(s("prazo_fim"), ColumnType::DateTime, [=](const RecordView& r) {
          const QDateTime d = prazo(r);
          return d.isValid() ? QVariant(d.addSecs(30 * 60)) : QVariant();
      }).setDisplayLabel(s("Prazo Fim"));
    rs.addCalculatedField(s("Prazo_Hoje"), ColumnType::Text, [=](const RecordView& r) {
          return QVariant(PrazoHoje(status(r), prazo(r), QDate::currentDate()));
      }).setDisplayLabel(s("Prazo Descritivo"));
    rs.addCalculatedField(s("Cumpriu"), ColumnType::Text, [=](const RecordView& r) {
          return QVariant(Cumpriu(status(r), r.value(s("Ag_StatusExecucao")).toString()));
      }).setDisplayLabel(s("Cumprim."));
    rs.addCalculatedField(s("Status_Ext"), ColumnType::Text, [=](const RecordView& r) { return QVariant(StatusExt(status(r))); });
    rs.addCalculatedField(s("TipoOS"), ColumnType::Text, [](const RecordView& r) {
          return QVariant(TipoOS(r.value(s("Ag_EOS"))));
      }).setDisplayLabel(s("Tipo"));
    rs.addCalculatedField(s("NumProcAtual"), ColumnType::Text, [](const RecordView& r) {
          return QVariant(NumProcAtual(r.value(s("NumPrc1")).toString(), r.value(s("NumPrc2")).toString(),
                                       r.value(s("NumPrc3")).toString()));
      }).setDisplayLabel(s("Processo Atual"));
    rs.addCalculatedField(s("Descricao_ext"), ColumnType::Text, [](const RecordView& r) {
          return QVariant(DescricaoExt(r.value(s("Advogado")).toString(), r.value(s("Descricao")).toString()));
      }).setDisplayLabel(s("Descrição(Adv)"));
    // The description search is handed over as a function, so it costs nothing unless ClienteCalc
    // calls it. The code is captured by value, and an empty code answers with empty text without
    // searching.
    rs.addCalculatedField(s("Cliente_Calc"), ColumnType::Text, [this](const RecordView& r) {
          const QString cliente = r.value(s("Cliente")).toString();
          return QVariant(ClienteCalc(r.value(s("Razao")).toString(), r.value(s("Cliente_ext")).toString(),
                                      r.value(s("Litis")).toInt() != 0, core::datamGer().instalacao(), [cliente] {
                                          return cliente.isEmpty() ? QString() : core::BuscaDescricao(cliente, 1, false, true);
                                      }));
      }).setDisplayLabel(s("Litisconsorte Cliente"));
    // This column always yields null; montaGrade hides it.
    rs.addCalculatedField(s("Prazo_Dias"), ColumnType::Text, [](const RecordView&) { return QVariant(); })
        .setDisplayLabel(s("Prazo Dias"));
    // An empty movement code is answered without going to the database.
    rs.addLookupField(s("MovProtocolo"), ColumnType::Integer, s("CodMov"), [](const QVariant& codigo) {
          if (codigo.toString().isEmpty()) return QVariant();
          return AptoProtocoloDoCodMov(core::database(), codigo.toString());
      }).setDisplayLabel(s("Movmentação Apta Protocolo"));
    // The back office's delegation times, counted on the fetched rows.
    auto delegacao = [this](const RecordView& r) {
        // The four delegation columns each call this for their row and take one member of the
        // result, so they rest on the same reading of the order. Nulls read as 0 here, which makes
        // a row without BackOffice an ordinary one.
        OrdemDelegada o;
        o.backOffice = r.value(s("BackOffice")).toInt() == 1;
        o.subStatus = r.value(s("SubStatus")).toInt();
        o.dataDelegacao = r.value(s("Data_delegacao")).toDateTime();
        o.dataCorrespondente = r.value(s("Data_correspondente")).toDateTime();
        o.prazoAceitar = r.value(s("Prazo_Aceitar_Corresp")).toInt();
        o.prazoCumprir = r.value(s("Prazo_Cumprir_Corresp")).toInt();
        // An empty calendar stands in outside the back office mode, so the holidays are loaded
        // only when that mode is on. m_backOffice is read at each calculation, which lets
        // setBackOffice take effect on later ones.
        static const core::Feriados semFeriados;
        return CalculaSituacaoDelegacao(m_backOffice, o, QDateTime::currentDateTime(),
                                        m_backOffice ? core::Feriados::carrega(core::database()) : semFeriados);
    };
    rs.addCalculatedField(s("HorasUltDeleg"), ColumnType::Text, [=](const RecordView& r) {
          return QVariant(delegacao(r).horasUltDeleg);
      }).setDisplayLabel(s("Horas Ult.Deleg"));
    rs.addCalculatedField(s("SitPrazoDeleg"), ColumnType::Text, [=](const RecordView& r) {
          return QVariant(delegacao(r).sitPrazoDeleg);
      }).setDisplayLabel(s("Sit.Prazo Deleg"));
    rs.addCalculatedField(s("DiasUltDeleg"), ColumnType::Text, [=](const RecordView& r) {
          return QVariant(delegacao(r).diasUltDeleg);
      }).setDisplayLabel(s("Dias Ult. Deleg"));
    rs.addCalculatedField(s("SitPrazoCumprir"), ColumnType::Text, [=](const RecordView& r) {
          return QVariant(delegacao(r).sitPrazoCumprir);
      }).setDisplayLabel(s("Sit. Prazo Cumprir"));
    struct Rotulo {
        const char* campo;
        const char* rotulo;
    };
    static const Rotulo rotulos[] = {
        {"Pasta", "Pasta"}, {"Mov", "Num.Movimentação"}, {"CodMov", "Cod.Movimentação"}, {"P_Cliente", "Cód. Cliente"},
        {"Advogado", "Cod.Advogado"}, {"Advogado_or", "Cod.Inserido Por"}, {"Data", "Data"}, {"Data_Prazo", "Prazo"},
        {"prazo_fatal", "Prazo Fatal"}, {"Aviso_dias", "Aviso Dias"}, {"Obs", "Obs Prazo"}, {"Mov_ext", "Movimentação"},
        {"Advogado_ext", "Advogado"}, {"Cliente_ext", "Cliente"}, {"ObsSemEspaco", "Observação sem quebras"},
        {"Status", "Status"}, {"Ag_EOS", "Providência"}, {"prazo_lido", "Lido"}, {"status_correspondente", "Status Correspondente"},
        {"Cliente", "Código Cliente"}};
    // A field that is already declared keeps its type and only gains the label; the others are
    // declared here, as date-times for the three deadline and entry dates and as text otherwise.
    // string_view makes the comparisons look at the characters instead of the pointers.
    for (const Rotulo& r : rotulos)
        if (db::Field* f = rs.findField(s(r.campo)))
            f->setDisplayLabel(s(r.rotulo));
        else
            rs.addField(s(r.campo), r.campo == std::string_view("Data") || r.campo == std::string_view("Data_Prazo") ||
                                            r.campo == std::string_view("prazo_fatal")
                                        ? ColumnType::DateTime
                                        : ColumnType::Text)
                .setDisplayLabel(s(r.rotulo));
}

void PainelListagemAgenda::ajustaColunas(bool backOffice, bool ordemPeloPrazo)
{
    const QString instalacao = core::datamGer().instalacao();
    const auto oculta = [this](const char* campo, bool oculto) {
        const int c = m_grid->columnByField(s(campo));
        if (c >= 0) m_grid->setColumnVisible(c, !oculto);
    };
    for (const char* c : {"HorasUltDeleg", "SitPrazoDeleg", "DiasUltDeleg", "SitPrazoCumprir"}) oculta(c, !backOffice);
    const bool externos = TemAjusteAgenda(instalacao, DiferencaAgenda::CodigosExternos);
    // Mov and Mov_ext take opposite values, so just one of the two shows; Prazo and Prazo_Hoje are
    // paired in the same way below.
    oculta("Mov", externos);
    oculta("Mov_ext", !externos);
    const bool prazoHoje = TemAjusteAgenda(instalacao, DiferencaAgenda::PrazoHojeNaGrade);
    oculta("Prazo", prazoHoje);
    oculta("Prazo_Hoje", !prazoHoje);
    // Positions advance only for columns that were found, so a missing one leaves no gap: of Flag,
    // Prazo_Hoje and Hora without Prazo_Hoje, Flag goes to 0 and Hora to 1. The column is looked
    // up again each time because earlier moves shift the indexes.
    const auto ordena = [this](std::initializer_list<const char*> campos) {
        int posicao = 0;
        for (const char* campo : campos) {
            const int c = m_grid->columnByField(s(campo));
            if (c >= 0) m_grid->moveColumn(c, posicao++);
        }
    };
    if (TemAjusteAgenda(instalacao, DiferencaAgenda::ColunasPeloPrazoDoDia))
        ordena({"Flag", "Prazo_Hoje", "Hora", "Cumpriu", "Advogado_ext", "Obs", "Cliente_ext", "OutraParte", "NumPrc1", "Pasta",
                "NumPrc2", "NumPrc3", "NomeUnidade", "Comarca", "UF", "Tribunal_ext", "Descricao", "Mov_ext", "prazo_fatal"});
    // This runs after the arrangement above, so when both conditions hold, this order has the last
    // word on the columns it lists.
    if (TemAjusteAgenda(instalacao, DiferencaAgenda::ColunasPeloPrazo) || ordemPeloPrazo)
        ordena({"Prazo", "Flag", "Hora", "Pasta", "Mov_ext", "Cliente_ext", "OutraParte", "NumPrc1", "Obs", "Descricao",
                "Advogado_ext", "Comarca", "UF", "Tribunal_ext", "Cumpriu", "prazo_fatal"});
    // Remembered last, so that the visibility and order just set are what the design holds.
    m_grid->rememberDesign();
}

// The header knows the filter only by its Qt base class. The cast holds because montaGrade creates
// it as FiltroLinhasAgenda.
void PainelListagemAgenda::refazFiltro() { static_cast<FiltroLinhasAgenda*>(m_filtroLinhas)->refaz(); }

int PainelListagemAgenda::linhasVisiveis() const { return m_filtroLinhas->rowCount(); }

// Gives -1 when the filter hides the current row, since an index without a counterpart maps to an
// invalid one.
int PainelListagemAgenda::posicaoAtual() const
{
    return m_filtroLinhas->mapFromSource(m_modelo->index(m_listagem->row(), 0)).row();
}

int PainelListagemAgenda::identNaPosicao(int posicao) const
{
    const QModelIndex fonte = m_filtroLinhas->mapToSource(m_filtroLinhas->index(posicao, 0));
    return fonte.isValid() ? db::RecordView(*m_listagem, fonte.row()).value(s("Ident")).toInt() : 0;
}

// The numbers come in the filter's order, which does not follow any grouping or sorting done by
// the grid's own model.
QList<int> PainelListagemAgenda::identsVisiveis() const
{
    QList<int> idents;
    for (int i = 0; i < m_filtroLinhas->rowCount(); ++i) {
        const QModelIndex fonte = m_filtroLinhas->mapToSource(m_filtroLinhas->index(i, 0));
        idents << db::RecordView(*m_listagem, fonte.row()).value(s("Ident")).toInt();
    }
    return idents;
}

void PainelListagemAgenda::posiciona(int ident)
{
    // locate moves the record set even when the filter hides the entry. In that case the index
    // maps to nothing and the grid's focus stays where it was.
    if (!m_listagem->isActive() || !m_listagem->locate(s("Ident"), ident)) return;
    const QModelIndex fonte = m_filtroLinhas->mapFromSource(m_modelo->index(m_listagem->row(), 0));
    const QModelIndex i = m_grid->gridModel()->indexOfSource(fonte);
    if (i.isValid()) m_grid->setCurrent(i);
}

// Works the other way from posiciona: the record set's row is left alone, and the grid rows are
// walked until one carries the matching filter row. The loop ends at the first match.
void PainelListagemAgenda::focaLinhaAtual()
{
    const QModelIndex proxy = m_filtroLinhas->mapFromSource(m_modelo->index(m_listagem->row(), 0));
    for (int r = 0; r < m_grid->gridModel()->rowCount(); ++r) {
        const QModelIndex i = m_grid->gridModel()->index(r, 0);
        if (m_grid->gridModel()->data(i, ui_common::GridModel::SourceRowRole).toInt() == proxy.row()) {
            m_grid->setCurrent(i);
            break;
        }
    }
}

} // namespace lavrix::agenda
