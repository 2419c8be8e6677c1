/*
 * Shows a narrow panel in the main window with two lists, the deadlines and the awaited returns,
 * and can widen it with a month view and a day planner fed from the same deadline rows. Abre is
 * the centre: opening, the update buttons, the filter choice, the calendar and the timer reach it,
 * and it runs both queries, sorts the grids and refills the calendar when that is shown. The timer
 * stands still during an automatic reload and starts again at its end, with m_refresh acting as
 * the on/off switch. Width, refresh switch and minutes are kept in the local settings.
 */
#include "agenda/screens/tform_listatarefas.h"

#include "agenda/rules/donoprazo.h"
#include "agenda/rules/listagemagenda.h"
#include "agenda/screens/tform_agenda.h"
#include "core/routines/flagprazo.h"
#include "core/routines/localsettings.h"
#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "core/services/formpastas.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/db/dberror.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "shell/main/tmain_form.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/regrastela.h"
#include "platform/text/texthelpers.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextCharFormat>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

// Section of the local settings that holds WIDTH, REFRESH and TMREFRESH. Changing it would lose
// the values users have already stored.
const char* const kSecao = "FORM_LISTATAREFAS";
// Serves both as the smallest width of the window and as the width used when none is stored.
constexpr int kLarguraPadrao = 359;

// Holds the one open list. The QPointer turns null by itself when the widget dies, so instancia()
// can't return a dangling pointer.
QPointer<TForm_listatarefas>& aberta()
{
    static QPointer<TForm_listatarefas> p;
    return p;
}

// The row of the record set under a grid index (-1 when none).
int linhaFonte(const QModelIndex& i)
{
    // The grid can be sorted, so a row on the screen is not the same row in the record set; the
    // model's role gives the real one. Callers must check for -1.
    if (!i.isValid()) return -1;
    const QVariant v = i.data(ui_common::GridModel::SourceRowRole);
    return v.isValid() ? v.toInt() : -1;
}

// Rows alternate white and light grey; the flag gives the text's colour.
class PintorTarefas : public QStyledItemDelegate {
public:
    PintorTarefas(db::RecordSet* rs, QObject* parent) : QStyledItemDelegate(parent), m_rs(rs) {}
    // Switched by ExpandirTextos. It decides both the word wrap and the row height, so the view
    // must be laid out again after a change.
    bool expandido = false;

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        o->backgroundBrush = i.row() % 2 == 1 ? QBrush(Qt::white) : QBrush(QColor(0xED, 0xE9, 0xED));
        const int linha = linhaFonte(i);
        // The view may paint while the record set is closed or being read again. An index that no
        // longer fits gets an empty flag instead of reading past the rows.
        const bool comLinha = m_rs->isActive() && linha >= 0 && linha < m_rs->recordCount();
        core::PintaFlagPrazo(o, comLinha ? m_rs->valueAt(linha, s("Flag")).toString() : QString());
        // A selected row keeps the colour its flag gave the text, otherwise the selection would
        // hide it.
        o->palette.setColor(QPalette::HighlightedText, o->palette.color(QPalette::Text));
        if (expandido) o->features |= QStyleOptionViewItem::WrapText;
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QSize t = QStyledItemDelegate::sizeHint(o, i);
        // Collapsed rows have a fixed height of 19 pixels, which fits the uniform row heights set
        // in montaTela.
        if (!expandido) return {t.width(), 19};
        QStyleOptionViewItem op = o;
        // The option passed in has no text yet; initStyleOption fills in op.text and the font that
        // are measured below.
        initStyleOption(&op, i);
        // Wraps at the cell's width, but at no less than 40 pixels, and at 200 when the view gives
        // no width. A text 45 pixels high then yields a row of 49, a single short line at least
        // 19.
        const int largura = qMax(40, o.rect.width() > 0 ? o.rect.width() : 200);
        const QRect r = op.fontMetrics.boundingRect(QRect(0, 0, largura, 10000), Qt::TextWordWrap, op.text);
        return {t.width(), qMax(19, r.height() + 4)};
    }

private:
    // Not owned: the record set is a child of the window.
    db::RecordSet* m_rs;
};

// The month view: each day shows how many deadlines fall on it and the
// first subjects.
} // namespace

class CalendarioPrazos : public QCalendarWidget {
public:
    explicit CalendarioPrazos(QWidget* parent) : QCalendarWidget(parent) {}
    // Replaces the whole map, so days without items in the new one lose their text, and repaints
    // the cells.
    void setItens(const QMultiMap<QDate, QString>& itens)
    {
        m_itens = itens;
        updateCells();
    }

protected:
    void paintCell(QPainter* p, const QRect& r, QDate dia) const override
    {
        QCalendarWidget::paintCell(p, r, dia);
        // Qt calls this for one cell at a time, and the base class has already drawn the day's
        // number. Days without items end here with the standard look.
        const QStringList assuntos = m_itens.values(dia);
        if (assuntos.isEmpty()) return;
        // The painter is shared with the other cells, so the smaller font and the blue pen must be
        // undone by the restore below.
        p->save();
        QFont f = p->font();
        // Two points smaller than the calendar's font but never under 6: 9 becomes 7, while 7
        // becomes 6.
        f.setPointSizeF(qMax(6.0, f.pointSizeF() - 2));
        p->setFont(f);
        p->setPen(Qt::darkBlue);
        // Below the day's number.
        const QRect area = r.adjusted(2, r.height() / 2 + p->fontMetrics().height() / 2 + 4, -2, -1);
        // A day with one item shows its text; with more, just the number, such as "3 itens", since
        // several texts would not fit in the cell.
        p->drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                    assuntos.size() == 1 ? assuntos.first() : QString::number(assuntos.size()) + s(" itens"));
        p->restore();
    }

private:
    QMultiMap<QDate, QString> m_itens;
};

// Despite the class name, TimerTick calls this directly, so the reload runs in the window's own
// thread and may touch the grids. The guard tests m_refresh again because the user may have
// switched the refresh off meanwhile, and an interval of 0 must not start the timer.
void TThreadRefresh::Execute()
{
    // The timer starts again once the reload has ended, also after an error.
    const auto religa = qScopeGuard([this] {
        if (m_lista->m_refresh && m_lista->m_timer->interval() > 0) m_lista->m_timer->start();
    });
    m_lista->Abre();
}

TForm_listatarefas::TForm_listatarefas(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Form_listatarefas"));
    setWindowTitle(s("Prazos/Providências/OS"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Registers this window as the open one. AbreListaTarefas asks instancia() first, so normally
    // no second list is built.
    aberta() = this;
    m_timer = new QTimer(this);
    m_timer->setObjectName(s("Timer1"));
    m_timer->setSingleShot(false);
    connect(m_timer, &QTimer::timeout, this, [this] { ui::executa(this, [this] { TimerTick(); }); });
    montaTela();
    setMinimumWidth(kLarguraPadrao);
    resize(LarguraGravada(), height());
    ui_common::AplicaRegrasTela(this);
}

TForm_listatarefas::~TForm_listatarefas()
{
    m_timer->stop();
    // Cleared only when it still points here, so the end of an older window can't unregister a
    // newer one.
    if (aberta() == this) aberta() = nullptr;
}

TForm_listatarefas* TForm_listatarefas::instancia() { return aberta(); }

// Accepts only a positive whole number: "420" gives 420, while an empty value, "abc", "0" or "-5"
// gives the default 359.
int TForm_listatarefas::LarguraGravada()
{
    bool ok = false;
    const int largura = core::LeConfigLocal(s(kSecao), s("WIDTH")).trimmed().toInt(&ok);
    return ok && largura > 0 ? largura : kLarguraPadrao;
}

// Builds the widgets once, from the constructor, and connects them. No data is read here: the
// record sets stay closed until showEvent calls Abre.
void TForm_listatarefas::montaTela()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);
    raiz->setSpacing(2);

    // The top bar, in two rows (the window is narrow).
    auto* barra1 = new QHBoxLayout;
    const auto botao = [](QHBoxLayout* l, const char* nome, const char* texto) {
        auto* b = new QPushButton(s(texto));
        b->setObjectName(s(nome));
        l->addWidget(b);
        return b;
    };
    btnCarregarCalendario = botao(barra1, "btnCarregarCalendario", "Carregar calendário");
    btnAtualizar = botao(barra1, "btnAtualizar", "Atualizar");
    btnNovo = botao(barra1, "btnNovo", "Novo");
    btnExpandir = botao(barra1, "btnExpandirTextos", "Expandir textos");
    btnRecolher = botao(barra1, "btnRecolherTextos", "Recolher textos");
    btnRecolher->setVisible(false);
    barra1->addStretch();
    raiz->addLayout(barra1);

    auto* barra2 = new QHBoxLayout;
    chkRefresh = new QCheckBox(s("Refresh em"));
    chkRefresh->setObjectName(s("chkRefresh"));
    edtTempoRefresh = new QLineEdit(s("10"));
    edtTempoRefresh->setObjectName(s("edtTempoRefresh"));
    edtTempoRefresh->setMaxLength(2);
    edtTempoRefresh->setFixedWidth(32);
    edtTempoRefresh->setToolTip(s("Tempo em Minutos para Refresh Automático"));
    udTempoRefresh = new QSpinBox;
    udTempoRefresh->setObjectName(s("udTempoRefresh"));
    udTempoRefresh->setRange(1, 60);
    udTempoRefresh->setValue(10);
    udTempoRefresh->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    udTempoRefresh->setFixedWidth(18);
    udTempoRefresh->setToolTip(s("Tempo em Minutos para Refresh Automático"));
    barra2->addWidget(chkRefresh);
    barra2->addWidget(edtTempoRefresh);
    barra2->addWidget(udTempoRefresh);
    barra2->addWidget(new QLabel(s("min")));
    barra2->addSpacing(8);
    rbTodos = new QRadioButton(s("Todos"));
    rbTodos->setObjectName(s("rbTodos"));
    rbTodos->setChecked(true);
    rbMeus = new QRadioButton(s("Meus"));
    rbMeus->setObjectName(s("rbMeus"));
    rbDono = new QRadioButton(s("Dono"));
    rbDono->setObjectName(s("rbDono"));
    for (QRadioButton* r : {rbTodos, rbMeus, rbDono}) barra2->addWidget(r);
    barra2->addStretch();
    raiz->addLayout(barra2);

    // The lists on the left, the calendar views beside them.
    auto* corpo = new QHBoxLayout;
    corpo->setSpacing(2);
    PanelEsquerdo = new QWidget;
    PanelEsquerdo->setObjectName(s("PanelEsquerdo"));
    auto* le = new QVBoxLayout(PanelEsquerdo);
    le->setContentsMargins(0, 0, 0, 0);
    m_divisao = new QSplitter(Qt::Vertical);
    m_prazos = new db::RecordSet(this);
    m_prazos->setObjectName(s("QrListaTarefas"));
    m_retornos = new db::RecordSet(this);
    m_retornos->setObjectName(s("QrRetornos"));
    const QDate hoje = QDate::currentDate();
    Q_UNUSED(hoje);
    // Both lists get the same calculated "Flag", worked out from status, deadline and days of
    // notice. PintorTarefas reads it by this name to colour the rows, even in the returns grid,
    // where the column is hidden.
    for (db::RecordSet* rs : {m_prazos, m_retornos}) {
        rs->setReadOnly(true);
        rs->addCalculatedField(s("Flag"), db::ColumnType::Text, [](const db::RecordView& r) {
            return QVariant(FlagPainel(r.value(s("Status")).toInt(), r.value(s("Data_Prazo")).toDateTime(),
                                       r.value(s("Aviso_dias")).toInt(), QDate::currentDate()));
        });
    }
    // The end is the deadline plus half an hour, so 14:00 gives 14:30; a row without a valid
    // deadline gets a null value.
    m_prazos->addCalculatedField(s("Prazo_fim"), db::ColumnType::DateTime, [](const db::RecordView& r) {
        const QDateTime d = r.value(s("Data_Prazo")).toDateTime();
        return d.isValid() ? QVariant(d.addSecs(30 * 60)) : QVariant();
    });
    // Text used by the calendar and the planner: lawyer, dash, description. The dash stays when
    // the lawyer is empty.
    m_prazos->addCalculatedField(s("Descricao_ext"), db::ColumnType::Text, [](const db::RecordView& r) {
        return QVariant(r.value(s("Advogado_Ext")).toString() + s(" - ") + r.value(s("Descricao")).toString());
    });
    m_prazos->addCalculatedField(s("TipoOS"), db::ColumnType::Text,
                                 [](const db::RecordView& r) { return QVariant(TipoOS(r.value(s("Ag_EOS")))); });

    m_gridPrazos = new ui_common::Grid;
    m_gridPrazos->setObjectName(s("cxGridPrazos"));
    m_gridPrazos->setSourceModel(new db::RecordSetModel(m_prazos, this), false);
    // The column name joins the grid's object name and the field, for example "cxGridPrazosObs".
    // The grid must therefore have its object name before its first column is added.
    const auto coluna = [](ui_common::Grid* g, const char* campo, const char* titulo, int largura, bool visivel = true) {
        ui_common::GridColumn c;
        c.field = s(campo);
        c.name = g->objectName() + s(campo);
        c.caption = s(titulo);
        c.width = largura;
        c.visible = visivel;
        g->addColumn(c);
    };
    coluna(m_gridPrazos, "Data_Prazo", "Data", 112);
    coluna(m_gridPrazos, "Descricao", "Descrição", 90);
    coluna(m_gridPrazos, "Obs", "Obs", 120);
    coluna(m_gridPrazos, "TipoOS", "Tipo", 45);
    coluna(m_gridPrazos, "Flag", "Flag", 38);
    coluna(m_gridPrazos, "Ident", "Ident", 50, false);
    coluna(m_gridPrazos, "Pasta", "Pasta", 60);
    m_gridPrazos->rememberDesign();
    m_divisao->addWidget(m_gridPrazos);

    PanelRetornos = new QWidget;
    PanelRetornos->setObjectName(s("PanelRetornos"));
    auto* lr = new QVBoxLayout(PanelRetornos);
    lr->setContentsMargins(0, 0, 0, 0);
    lr->setSpacing(1);
    auto* barraRetornos = new QHBoxLayout;
    auto* lblRetornos = new QLabel(s("Retornos Aguardando"));
    lblRetornos->setObjectName(s("lblRetornosAguardando"));
    QFont negrito = lblRetornos->font();
    negrito.setBold(true);
    lblRetornos->setFont(negrito);
    // The label has no double-click signal of its own; eventFilter watches for it and recognises
    // the label by its object name, so that name must stay the same in both places.
    lblRetornos->installEventFilter(this);
    auto* btnAtualizarRetornos = new QPushButton(s("Atualizar"));
    btnAtualizarRetornos->setObjectName(s("btnAtualizarRetornos"));
    barraRetornos->addWidget(lblRetornos);
    barraRetornos->addStretch();
    barraRetornos->addWidget(btnAtualizarRetornos);
    lr->addLayout(barraRetornos);
    m_gridRetornos = new ui_common::Grid;
    m_gridRetornos->setObjectName(s("cxGridRetornos"));
    m_gridRetornos->setSourceModel(new db::RecordSetModel(m_retornos, this), false);
    coluna(m_gridRetornos, "Data_Prazo", "Data", 112);
    coluna(m_gridRetornos, "Descricao", "Descricao", 90);
    coluna(m_gridRetornos, "Obs", "Obs", 150);
    coluna(m_gridRetornos, "Flag", "Flag", 32, false);
    coluna(m_gridRetornos, "Ident", "Ident", 50, false);
    m_gridRetornos->rememberDesign();
    lr->addWidget(m_gridRetornos, 1);
    m_divisao->addWidget(PanelRetornos);
    le->addWidget(m_divisao, 1);
    corpo->addWidget(PanelEsquerdo, 1);

    PanelCalendario = new QWidget;
    PanelCalendario->setObjectName(s("PanelCalendario"));
    auto* lc = new QHBoxLayout(PanelCalendario);
    lc->setContentsMargins(0, 0, 0, 0);
    m_calendario = new CalendarioPrazos(PanelCalendario);
    m_calendario->setObjectName(s("cxDateNavigator"));
    m_calendario->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    m_calendario->setFirstDayOfWeek(Qt::Monday);
    m_calendario->setGridVisible(true);
    m_calendario->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendario->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    m_calendario->setContextMenuPolicy(Qt::CustomContextMenu);
    lc->addWidget(m_calendario, 3);
    auto* planejador = new QWidget;
    auto* lp = new QVBoxLayout(planejador);
    lp->setContentsMargins(0, 0, 0, 0);
    auto* barraDias = new QHBoxLayout;
    barraDias->addWidget(new QLabel(s("Mostar numero de dias")));
    spnDias = new QSpinBox;
    spnDias->setObjectName(s("spnNumeroDias"));
    spnDias->setRange(1, 7);
    spnDias->setValue(1);
    barraDias->addWidget(spnDias);
    barraDias->addStretch();
    lp->addLayout(barraDias);
    m_planejador = new QTableWidget;
    m_planejador->setObjectName(s("cxSchedulerDia"));
    m_planejador->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_planejador->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_planejador->verticalHeader()->setVisible(false);
    m_planejador->setWordWrap(true);
    lp->addWidget(m_planejador, 1);
    lc->addWidget(planejador, 2);
    // Starts hidden. Abre skips the calendar and planner while this panel is hidden, which keeps
    // an ordinary reload cheaper.
    PanelCalendario->setVisible(false);
    corpo->addWidget(PanelCalendario, 2);
    raiz->addLayout(corpo, 1);

    for (ui_common::Grid* g : {m_gridPrazos, m_gridRetornos}) {
        // The view doesn't take ownership of a delegate, so the grid is made its parent.
        // ExpandirTextos casts the view's delegate back to PintorTarefas and relies on this one
        // staying installed.
        auto* pintor = new PintorTarefas(g == m_gridPrazos ? m_prazos : m_retornos, g);
        g->view()->setItemDelegate(pintor);
        // With uniform heights the view measures one row and uses it for the rest, which is quick
        // but right only while the texts are collapsed.
        g->view()->setUniformRowHeights(true);
    }

    ui::conecta(btnAtualizar, &QPushButton::clicked, this, [this] { Abre(); });
    ui::conecta(btnAtualizarRetornos, &QPushButton::clicked, this, [this] { Abre(); });
    ui::conecta(btnNovo, &QPushButton::clicked, this, [this] { NovoClick(); });
    ui::conecta(btnCarregarCalendario, &QPushButton::clicked, this, [this] { CarregarCalendarioClick(); });
    ui::conecta(btnExpandir, &QPushButton::clicked, this, [this] { ExpandirTextos(true); });
    ui::conecta(btnRecolher, &QPushButton::clicked, this, [this] { ExpandirTextos(false); });
    ui::conecta(chkRefresh, &QCheckBox::clicked, this, [this](bool ligado) { RefreshClick(ligado); });
    ui::conecta(edtTempoRefresh, &QLineEdit::editingFinished, this, [this] { MinutosExit(); });
    ui::conecta(edtTempoRefresh, &QLineEdit::returnPressed, this, [this] { udTempoRefresh->setFocus(); });
    // Setting the text from code doesn't emit editingFinished, so MinutosExit is called here to
    // store the value and adjust the timer.
    ui::conecta(udTempoRefresh, &QSpinBox::valueChanged, this, [this](int v) {
        edtTempoRefresh->setText(QString::number(v));
        MinutosExit();
    });
    // Uses clicked and not toggled: a change of choice toggles two buttons and would run the
    // queries twice.
    for (QRadioButton* r : {rbTodos, rbMeus, rbDono})
        ui::conecta(r, &QRadioButton::clicked, this, [this] { Abre(); });

    // Double-clicks: the agenda on the row ("Data", "Descrição", Obs), the
    // owner of the row (Pasta).
    const auto duploClique = [this](ui_common::Grid* g, bool retornos) {
        ui::conecta(g->view(), &QTreeView::doubleClicked, this, [this, g, retornos](const QModelIndex& i) {
            // The action depends on the field and not on the column's position, so it holds if the
            // columns are arranged differently. Other fields, such as "Flag", do nothing.
            const QString campo = i.column() >= 0 && i.column() < g->columnCount() ? g->column(i.column()).field : QString();
            if (campo == QLatin1String("Pasta") && !retornos) {
                PastaClick();
            } else if (campo == QLatin1String("Data_Prazo") || campo == QLatin1String("Descricao") || campo == QLatin1String("Obs")) {
                abreagenda(retornos);
            }
        });
    };
    duploClique(m_gridPrazos, false);
    duploClique(m_gridRetornos, true);
    // A click on the deadline's date, description or Obs moves the calendar views to it.
    ui::conecta(m_gridPrazos->view(), &QTreeView::clicked, this, [this](const QModelIndex& i) {
        // With the calendar closed there is nothing to move, so a click just selects the row.
        if (!calendarioVisivel()) return;
        const int linha = linhaFonte(i);
        if (linha >= 0 && linha < m_prazos->recordCount()) MostraDia(m_prazos->valueAt(linha, s("Data_Prazo")).toDate());
    });
    ui::conecta(m_calendario, &QCalendarWidget::selectionChanged, this, [this] { MostraDia(m_calendario->selectedDate()); });
    ui::conecta(m_calendario, &QCalendarWidget::activated, this, [this](QDate dia) {
        MostraDia(dia);
        for (int linha = 0; linha < m_prazos->recordCount(); ++linha)
            if (m_prazos->valueAt(linha, s("Data_Prazo")).toDate() == dia) {
                m_prazos->setRow(linha);
                abreagenda(false);
                return;
            }
    });
    ui::conecta(spnDias, &QSpinBox::valueChanged, this, [this] { preencheDia(); });
    ui::conecta(m_planejador, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
        const QTableWidgetItem* item = m_planejador->item(r, c);
        if (!item || !m_prazos->locate(s("Ident"), item->data(Qt::UserRole))) return;
        abreagenda(false);
    });
    ui::conecta(m_calendario, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu menu(this);
        QAction* insere = menu.addAction(s("Insere no Dia"));
        insere->setObjectName(s("InsereNoDia"));
        // Dismissing the menu returns null, which never equals the action, so nothing opens. The
        // day handed over is the one selected in the calendar.
        if (menu.exec(m_calendario->mapToGlobal(pos)) == insere) NovoClick(m_calendario->selectedDate());
    });
}

bool TForm_listatarefas::eventFilter(QObject* o, QEvent* e)
{
    // A double-click on "Retornos Aguardando" reads the lists again.
    if (e->type() == QEvent::MouseButtonDblClick && o->objectName() == QLatin1String("lblRetornosAguardando"))
        ui::executa(this, [this] { Abre(); });
    // The event is passed on and not swallowed, so the label still handles it as usual.
    return QWidget::eventFilter(o, e);
}

// Asks for the panel's own hidden state and not isVisible, which would also be false while the
// window around it is not on screen.
bool TForm_listatarefas::calendarioVisivel() const { return !PanelCalendario->isHidden(); }

// Inside the MDI area the frame is a sub-window around this widget, and it is the frame that must
// be resized or measured. Standing alone, the widget is its own window.
QWidget* TForm_listatarefas::janela()
{
    return qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
}

void TForm_listatarefas::defineLargura(int largura)
{
    QWidget* w = janela();
    w->resize(largura, w->height());
}

// Reads one list from scratch. The old parameters are cleared before the new ones are set, because
// the SQL changes with the filter and a leftover name might not exist in it. An error in open
// reaches the caller with the record set already closed.
void TForm_listatarefas::abreLista(db::RecordSet* rs, const ConsultaPainel& c)
{
    rs->close();
    rs->setDatabase(core::database());
    rs->setSql(c.sql);
    rs->clearParams();
    for (auto it = c.params.begin(); it != c.params.end(); ++it) rs->setParam(it.key(), it.value());
    rs->open();
    if (rs->recordCount() > 0) rs->first();
}

void TForm_listatarefas::Abre()
{
    const QString advogado = core::session().lawyerCode;
    const EscolhaPainel escolha = rbMeus->isChecked() ? EscolhaPainel::Meus
                                  : rbDono->isChecked() ? EscolhaPainel::Dono
                                                        : EscolhaPainel::Todos;
    db::Database& db = core::database();
    abreLista(m_prazos, ConsultaPrazosPainel(db.dialect(), advogado, escolha, QDateTime::currentDateTime(),
                                             core::CondicaoPerfilCliente(s("AG.Cliente"))));
    db::SqlCondition seguranca;
    if (core::SegurancaRegistro* sr = core::service<core::SegurancaRegistro>())
        seguranca = sr->RetornaSegurancaSQL(s("Rirod_Pastas"), s("Codigo_Comp"), s("str"), QString(), s("AG.Pasta"), false);
    abreLista(m_retornos, ConsultaRetornosPainel(advogado, seguranca));
    // Each reload sorts by deadline again and goes to the first row, so a sort order or a current
    // row chosen by the user doesn't outlast it. Empty grids have no row to select.
    for (ui_common::Grid* g : {m_gridPrazos, m_gridRetornos}) {
        const int c = g->columnByField(s("Data_Prazo"));
        if (c >= 0) g->setSort(c, Qt::AscendingOrder);
        if (g->gridModel()->rowCount() > 0) g->setCurrent(g->gridModel()->index(0, 0));
    }
    // Runs after both queries because the month view and the planner take their items from
    // m_prazos, not from the database.
    if (calendarioVisivel()) {
        QMultiMap<QDate, QString> itens;
        for (int linha = 0; linha < m_prazos->recordCount(); ++linha)
            itens.insert(m_prazos->valueAt(linha, s("Data_Prazo")).toDate(), m_prazos->valueAt(linha, s("Descricao_ext")).toString());
        m_calendario->setItens(itens);
        preencheDia();
    }
    // Optional callback, run last so that it finds the lists and the calendar already filled. It
    // isn't reached when a query throws.
    if (m_aoAbrir) m_aoAbrir();
}

void TForm_listatarefas::abreagenda(bool retornos)
{
    ui_common::Grid* g = retornos ? m_gridRetornos : m_gridPrazos;
    db::RecordSet* rs = retornos ? m_retornos : m_prazos;
    if (!rs->isActive() || rs->isEmpty()) return;
    // The grid's current row comes first; without one, the record set's own row is used. If
    // neither lies within the rows, nothing opens.
    int linha = linhaFonte(g->currentIndex());
    if (linha < 0) linha = rs->row();
    if (linha < 0 || linha >= rs->recordCount()) return;
    const int ident = rs->valueAt(linha, s("Ident")).toInt();
    const int status = rs->valueAt(linha, s("Status")).toInt();
    core::requireService<core::AgendaPrazos>().IniciaExt(QString(), QString(), 1, status, QString(), ident, QString(), QString());
}

void TForm_listatarefas::NovoClick(const QDate& dia)
{
    // Status -1 and ident 0 stand in place of an existing row's values, and "inserir" asks for a
    // new entry for the user's own lawyer code.
    core::requireService<core::AgendaPrazos>().IniciaExt(QString(), core::session().lawyerCode, 1, -1, QString(), 0,
                                                         s("inserir"), QString());
    // The button passes no day, so the date is left alone. From the calendar, the day is set at
    // 00:00, and only after IniciaExt, since the agenda window has to exist by then.
    if (dia.isValid())
        if (TForm_Agenda* agenda = TForm_Agenda::instancia()) agenda->DefineDataPrazoNovo(QDateTime(dia, QTime(0, 0)));
}

void TForm_listatarefas::CarregarCalendarioClick()
{
    // The button is a toggle: with the calendar open it closes it, frees the left panel's width
    // and returns to the stored window width. closeEvent relies on this branch.
    if (calendarioVisivel()) {
        PanelCalendario->setVisible(false);
        PanelEsquerdo->setMaximumWidth(QWIDGETSIZE_MAX);
        defineLargura(LarguraGravada());
        return;
    }
    ui::MostraMensagem(s(" AGUARDE, CARREGANDO SEUS PRAZOS PARA O CALENDÁRIO....."));
    // The guard hides the waiting message on every way out, also when Abre throws.
    const auto fecha = qScopeGuard([] { ui::EscondeMensagem(); });
    PanelEsquerdo->setFixedWidth(344);
    PanelEsquerdo->setMinimumWidth(0);
    // The lists keep at most 344 pixels, so the extra width goes to the calendar and the planner.
    PanelEsquerdo->setMaximumWidth(344);
    if (shell::TMain_Form* principal = shell::TMain_Form::instancia()) defineLargura(principal->width() - 20);
    // Must come before Abre, which fills the calendar only when the panel is shown.
    PanelCalendario->setVisible(true);
    m_calendario->setSelectedDate(QDate::currentDate());
    Abre();
    MostraDia(QDate::currentDate());
}

void TForm_listatarefas::MostraDia(const QDate& dia)
{
    if (!dia.isValid()) return;
    if (m_calendario->selectedDate() != dia) {
        // Without the blocker, setting the date would emit selectionChanged, which calls this
        // method again and fills the planner twice.
        const QSignalBlocker b(m_calendario);
        m_calendario->setSelectedDate(dia);
    }
    preencheDia();
}

// The day planner: one column per day from the month view's day, the items
// of each day in order of time, with their lawyer.
void TForm_listatarefas::preencheDia()
{
    const QDate inicio = m_calendario->selectedDate();
    const int dias = spnDias->value();
    const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    QList<QList<int>> linhasPorDia(dias);
    for (int linha = 0; m_prazos->isActive() && linha < m_prazos->recordCount(); ++linha) {
        // Distance in days from the first column: with 3 days shown, 0, 1 and 2 are kept, while -1
        // and 3 fall outside. The lists hold record set rows, not grid rows.
        const int d = int(inicio.daysTo(m_prazos->valueAt(linha, s("Data_Prazo")).toDate()));
        if (d >= 0 && d < dias) linhasPorDia[d] << linha;
    }
    int maximo = 0;
    for (QList<int>& l : linhasPorDia) {
        // The rows were grouped by date alone, so the full date and time is compared here to put
        // each day in order.
        std::sort(l.begin(), l.end(), [this](int a, int b) {
            return m_prazos->valueAt(a, s("Data_Prazo")).toDateTime() < m_prazos->valueAt(b, s("Data_Prazo")).toDateTime();
        });
        maximo = qMax(maximo, int(l.size()));
    }
    // Clearing also deletes the old cells and headers, so they are created anew below. The row
    // count is that of the fullest day; shorter days leave empty cells at the bottom.
    m_planejador->clear();
    m_planejador->setColumnCount(dias);
    m_planejador->setRowCount(maximo);
    for (int d = 0; d < dias; ++d) {
        const QDate dia = inicio.addDays(d);
        m_planejador->setHorizontalHeaderItem(
            d, new QTableWidgetItem(pt.dayName(dia.dayOfWeek(), QLocale::ShortFormat).left(3) + s(" ") + dia.toString(s("dd/MM/yyyy"))));
        for (int i = 0; i < linhasPorDia[d].size(); ++i) {
            const int linha = linhasPorDia[d][i];
            const QDateTime quando = m_prazos->valueAt(linha, s("Data_Prazo")).toDateTime();
            auto* item = new QTableWidgetItem(quando.toString(s("hh:mm")) + s(" ") + m_prazos->valueAt(linha, s("Descricao_ext")).toString() +
                                              s("\n") + m_prazos->valueAt(linha, s("Obs")).toString().left(120));
            // Keeps the row's Ident in the cell, because a position in the planner says nothing
            // about the row in the record set. The double-click handler looks the row up by it.
            item->setData(Qt::UserRole, m_prazos->valueAt(linha, s("Ident")));
            item->setToolTip(m_prazos->valueAt(linha, s("Advogado")).toString());
            m_planejador->setItem(i, d, item);
        }
    }
    m_planejador->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Comes after the columns are stretched, since the height of wrapped text depends on the
    // column width.
    m_planejador->resizeRowsToContents();
}

// Applies the switch and stores it. Called by the check box and by showEvent with the stored
// state.
void TForm_listatarefas::RefreshClick(bool ligado)
{
    edtTempoRefresh->setEnabled(ligado);
    udTempoRefresh->setEnabled(ligado);
    if (ligado) {
        // The object's existence is the "refresh on" state that TimerTick, MinutosExit and Execute
        // test, so it has to be created before the timer starts.
        if (!m_refresh) m_refresh = std::make_unique<TThreadRefresh>(this);
        // A QTimer with interval 0 fires whenever the event loop is idle, which would reload
        // without pause; 0 therefore means no automatic refresh.
        if (m_timer->interval() > 0) m_timer->start();
        core::GravaConfigLocal(s(kSecao), s("REFRESH"), s("S"));
        edtTempoRefresh->setFocus();
    } else {
        m_timer->stop();
        m_refresh.reset();
        core::GravaConfigLocal(s(kSecao), s("REFRESH"), s("N"));
    }
}

void TForm_listatarefas::MinutosExit()
{
    // Takes its value from the text field even when the spin box was used, as that handler copies
    // its number there first.
    const std::optional<int> minutos = MinutosRefresh(edtTempoRefresh->text());
    if (!minutos) {
        // Not a number of minutes: the previous value stays, nothing is written.
        edtTempoRefresh->setText(m_minutos);
        return;
    }
    // Remembered as the value to go back to after a wrong entry.
    m_minutos = QString::number(*minutos);
    core::GravaConfigLocal(s(kSecao), s("TMREFRESH"), m_minutos);
    // Minutes to milliseconds: 10 gives 600000. If the timer is running, Qt begins the new
    // interval from now.
    m_timer->setInterval(*minutos * 60000);
    // No interval, no automatic refresh.
    if (*minutos == 0) m_timer->stop();
    else if (m_refresh && !m_timer->isActive()) m_timer->start();
}

void TForm_listatarefas::TimerTick()
{
    // Stopped first, so the next interval counts from the end of the reload: with 10 minutes and a
    // reload of 20 seconds, the ticks come 10 minutes and 20 seconds apart. Execute starts it
    // again.
    m_timer->stop();
    // A tick while a reload is running (its events are processed) waits for
    // the next interval: reloads never overlap.
    if (m_recarregando || !m_refresh) return;
    m_recarregando = true;
    // Released by a guard so that an error in the reload can't leave the flag set and block the
    // later ticks.
    const auto fim = qScopeGuard([this] { m_recarregando = false; });
    m_refresh->Execute();
}

void TForm_listatarefas::ExpandirTextos(bool expandir)
{
    for (ui_common::Grid* g : {m_gridPrazos, m_gridRetornos}) {
        static_cast<PintorTarefas*>(g->view()->itemDelegate())->expandido = expandir;
        // Wrapped rows differ in height, so each must be measured by itself; doItemsLayout below
        // then asks sizeHint again with the new setting.
        g->view()->setUniformRowHeights(!expandir);
        g->view()->setWordWrap(expandir);
        g->view()->doItemsLayout();
    }
    // The two buttons take turns: only the one that undoes the current state is shown.
    btnExpandir->setVisible(!expandir);
    btnRecolher->setVisible(expandir);
}

void TForm_listatarefas::PastaClick()
{
    // The flag stops a second double-click from opening another screen while the first is still
    // being opened.
    if (m_abrindoPasta || !m_prazos->isActive() || m_prazos->isEmpty()) return;
    int linha = linhaFonte(m_gridPrazos->currentIndex());
    if (linha < 0) linha = m_prazos->row();
    if (linha < 0 || linha >= m_prazos->recordCount()) return;
    const QString pasta = m_prazos->valueAt(linha, s("Pasta")).toString().trimmed();
    if (pasta.isEmpty()) return;
    m_abrindoPasta = true;
    const auto fim = qScopeGuard([this] { m_abrindoPasta = false; });
    // P_Cliente is preferred, and the row's own Cliente is used only when that is empty.
    QString cliente = m_prazos->valueAt(linha, s("P_Cliente")).toString();
    if (cliente.isEmpty()) cliente = m_prazos->valueAt(linha, s("Cliente")).toString();
    const DestinoDono d = DestinoDonoPrazo(core::database(), pasta, cliente, OrigemDono::BotaoColunaPasta);
    abreTelaDono(d, shell::TMain_Form::instancia());
}

void TForm_listatarefas::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous shows come from the window system, for instance on restoring a minimised window;
    // they must not reset the layout or read the lists again.
    if (e->spontaneous()) return;
    ui::executa(this, [this] {
        // Two thirds for the deadlines and the rest for the returns: a height of 600 gives 400 and
        // 200.
        m_divisao->setSizes({height() - height() / 3, height() / 3});
        PanelCalendario->setVisible(false);
        PanelEsquerdo->setMaximumWidth(QWIDGETSIZE_MAX);
        // The saved layout is restored before Abre, so the sort by deadline that Abre applies is
        // the one that stays.
        for (ui_common::Grid* g : {m_gridPrazos, m_gridRetornos}) {
            ui_common::ConfiguraGrid(g);
            ui_common::RestauraLayoutGrid(this, g);
        }
        Abre();
        {
            const QSignalBlocker b(chkRefresh);
            chkRefresh->setChecked(core::LeConfigLocal(s(kSecao), s("REFRESH")) == QLatin1String("S"));
        }
        QString minutos = core::LeConfigLocal(s(kSecao), s("TMREFRESH")).trimmed();
        // A missing or unusable stored value falls back to 10 minutes, and m_minutos then holds a
        // valid value before the field can be edited.
        if (!MinutosRefresh(minutos)) minutos = s("10");
        m_minutos = minutos;
        edtTempoRefresh->setText(minutos);
        {
            // The spin box covers 1 to 60. If 0 is stored it shows 1, and without the blocker its
            // signal would write that 1 over the text and the setting.
            const QSignalBlocker b(udTempoRefresh);
            udTempoRefresh->setValue(qBound(1, minutos.toInt(), 60));
        }
        // The interval has to be set before RefreshClick, which starts the timer only when it is
        // above 0.
        m_timer->setInterval(minutos.toInt() * 60000);
        // Uses the same path as a user's click, so the stored switch is written again and, when
        // on, the minutes field gets the focus.
        RefreshClick(chkRefresh->isChecked());
    });
}

void TForm_listatarefas::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Set by closeEvent: a resize while the window is going away must not rearrange the folder
    // screen.
    if (m_fechando) return;
    ui::executa(this, [] {
        // The folder screen shares the work area with this panel, so it is adjusted whenever the
        // panel's size changes, but only if the service exists and the screen is open.
        core::FormPastas* pastas = core::service<core::FormPastas>();
        if (pastas && pastas->telaAberta()) pastas->AjustaAoPainel();
    });
}

void TForm_listatarefas::closeEvent(QCloseEvent* e)
{
    ui::executa(this, [this] {
        // Closing the calendar first returns the window to its narrow width; otherwise the wide
        // calendar width would be stored below and used at the next opening.
        if (calendarioVisivel()) CarregarCalendarioClick();
        m_fechando = true;
        m_prazos->close();
        m_retornos->close();
        core::GravaConfigLocal(s(kSecao), s("WIDTH"), QString::number(janela()->width()));
        // No tick may arrive between this close and the deletion of the window, because the record
        // sets are already closed.
        m_timer->stop();
        m_refresh.reset();
    });
    QWidget::closeEvent(e);
}

// Opens the list or brings back the one already open. The data is read by showEvent, called from
// the show calls at the end, so the waiting message covers the loading too.
void AbreListaTarefas(bool mostraEspera)
{
    shell::TMain_Form* principal = shell::TMain_Form::instancia();
    if (mostraEspera) ui::MostraMensagem(s(" AGUARDE, CARREGANDO SEUS PRAZOS....."));
    const auto fecha = qScopeGuard([mostraEspera] {
        if (mostraEspera) ui::EscondeMensagem();
    });
    TForm_listatarefas* lista = TForm_listatarefas::instancia();
    if (!lista) {
        lista = new TForm_listatarefas;
        // Without a main window or its MDI area, the list is shown as a window of its own with the
        // width set in its constructor.
        if (principal && principal->mdiArea) {
            QMdiSubWindow* sub = principal->mdiArea->addSubWindow(
                lista, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
            // The frame is deleted on closing along with the list inside it, so that the next call
            // builds a new one.
            sub->setAttribute(Qt::WA_DeleteOnClose);
            sub->setMinimumWidth(kLarguraPadrao);
            // At the left of the main window's work area, as high as it allows.
            const int altura = qMax(200, qMin(principal->height() - 105, principal->mdiArea->viewport()->height()));
            sub->setGeometry(0, 0, TForm_listatarefas::LarguraGravada(), altura);
            // Fixes the height, so the user can change only the width, which is the one size that
            // is stored.
            sub->setFixedHeight(altura);
        }
    }
    // An existing list skips the block above, so its frame is looked up here. Both are shown,
    // since showing the frame alone need not bring back a list that was hidden itself.
    QWidget* janela = qobject_cast<QMdiSubWindow*>(lista->parentWidget()) ? lista->parentWidget() : lista;
    janela->show();
    lista->show();
}

} // namespace lavrix::agenda
