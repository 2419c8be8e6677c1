/*
 * Shows the RodOdu publications in a grid, either as the log or as the pending ones, according to
 * the flag given at construction. The flag decides the object names, the SQL that abre runs, and
 * whether the tab gets a treatment button or the log's own drawing. Both variants share the click
 * handling that places a small button in the description column to open the full text. abre may be
 * called again to refresh the rows; the model and captions are made on the first call.
 */
#include "publications/screens/panels/painellogrododu.h"

#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "publications/data/consultasimportacao.h"
#include "publications/screens/panels/controlespublicacoes.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/janelastexto.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSet>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::publications {

namespace {

using ::lavrix::text::s;

// The log grid's drawing: regular grey text on alternating white and light
// lilac rows, the chosen row black and bold on silver.
class DesenhoLogRodOdu : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(o, index);
        // A cell that merely has the focus is drawn as chosen too, even when its row is not
        // selected.
        const bool escolhida = o->state & (QStyle::State_Selected | QStyle::State_HasFocus);
        o->font.setBold(escolhida);
        // Rows count from 0, so the first row is lilac and the second white.
        o->backgroundBrush = escolhida ? QBrush(QColor(192, 192, 192))
                                       : QBrush(index.row() % 2 == 0 ? QColor(237, 233, 237) : QColor(Qt::white));
        const QColor texto = escolhida ? QColor(Qt::black) : QColor(87, 87, 87);
        // Both text roles get the same colour, so the text looks alike whichever one the style
        // picks.
        o->palette.setColor(QPalette::Text, texto);
        o->palette.setColor(QPalette::HighlightedText, texto);
        o->palette.setColor(QPalette::Highlight, QColor(192, 192, 192));
        // Taken off last, after escolhida has been worked out from it. With the flag still set,
        // the style would paint its own selection over the background chosen above.
        o->state &= ~QStyle::State_Selected;
    }
};

} // namespace

// The object names depend on pendentes because both variants can exist on the same screen and must
// be told apart by name.
PainelLogRodOdu::PainelLogRodOdu(bool pendentes, QWidget* parent) : QWidget(parent), m_pendentes(pendentes)
{
    setObjectName(pendentes ? s("TabRodOduPendentes") : s("TabRodOduLog"));
    auto* l = new QVBoxLayout(this);
    m_registros = new db::RecordSet(this);
    m_registros->setObjectName(pendentes ? s("qryRodOduPendentes") : s("qryRodOduLog"));
    m_grade = new ui_common::Grid(this);
    m_grade->setObjectName(pendentes ? s("cxGridRodOduServices") : s("gr_RodOduServices"));
    m_grade->setMultiSelect(true);
    l->addWidget(m_grade, 1);
    if (pendentes) {
        auto* r = new QHBoxLayout;
        QPushButton* tratar = controles::botao(this, s("BtnTrataPendPubRodOdu"), s("Tratar Publicações"));
        r->addStretch();
        r->addWidget(tratar);
        l->addLayout(r);
        ui::conecta(tratar, &QPushButton::clicked, this, [this] { BtnTrataPendPubRodOduClick(); });
    } else {
        m_grade->view()->setItemDelegate(new DesenhoLogRodOdu(m_grade->view()));
    }
    // A click on the column processoPublicacao turns editing on, which shows
    // the cell's button; a click on any other column turns it off.
    const QString nomeBotao = pendentes ? s("ButtonGridProcessoPublicacaoPend") : s("ButtonGridProcessoPublicacao");
    // One handler serves both variants. The cell button is looked up by its name among the view's
    // children each time, so no member has to follow its life.
    ui::conecta(m_grade->view(), &QAbstractItemView::clicked, this, [this, nomeBotao](const QModelIndex& i) {
        auto* atual = m_grade->view()->findChild<QToolButton*>(nomeBotao);
        const int coluna = m_grade->columnByField(s("processopublicacao"));
        if (i.column() != coluna || coluna < 0) {
            // Which row holds the button is not recorded, so the column is cleared in every row.
            // Setting a null index widget makes the view drop the one that was there.
            if (atual)
                for (int k = 0; k < m_grade->view()->model()->rowCount(); ++k)
                    m_grade->view()->setIndexWidget(m_grade->view()->model()->index(k, coluna), nullptr);
            return;
        }
        // At most one cell button exists at a time; while it is there, further clicks in this
        // column change nothing.
        if (atual) return;
        // Created without a parent: setIndexWidget below gives it to the view, which then owns it,
        // and that is also why findChild can find it on the next click.
        auto* b = new QToolButton;
        b->setObjectName(nomeBotao);
        b->setText(s("..."));
        b->setToolTip(s("Descrição"));
        // The source row is taken now and captured by number, so the text is read from the record
        // set and not from a view position that sorting could change.
        const int linha = i.data(ui_common::GridModel::SourceRowRole).toInt();
        ui::conecta(b, &QToolButton::clicked, this, [this, linha] {
            ui_common::MostraTexto(m_registros->valueAt(linha, s("processopublicacao")).toString(), s("Descrição"), this);
        });
        m_grade->view()->setIndexWidget(i, b);
    });
}

void PainelLogRodOdu::abre()
{
    m_registros->close();
    m_registros->setDatabase(core::database());
    // The only place where the flag changes the data: the same grid shows the pending publications
    // or the log.
    m_registros->setSql(SqlLogRodOdu(m_pendentes));
    m_registros->setReadOnly(true);
    m_registros->open();
    // On a later call the model is already bound to this record set, so reopening it is enough.
    if (m_grade->sourceModel()) return;
    m_grade->setSourceModel(new db::RecordSetModel(m_registros, m_grade));
    const QList<QPair<QString, QString>> titulos = {
        {s("id"), s("Id")}, {s("codpublicacao"), s("Cód. Publicação")}, {s("processopublicacao"), s("Descrição")},
        {s("numero_processo"), s("Processo")}, {s("data_publicacao"), s("Data Publicação")}, {s("texto"), s("Texto")},
        {s("status"), s("Status")}, {s("data_tratamento"), s("Data Tratamento")}};
    for (const auto& [campo, titulo] : titulos) {
        // Fields the query does not return are skipped; fields without an entry here keep the
        // caption they came with.
        const int c = m_grade->columnByField(campo);
        if (c >= 0) m_grade->updateColumn(c, [&](ui_common::GridColumn& col) { col.caption = titulo; });
    }
}

// Gathers the publication codes of the selected rows. Several selected cells of one row give the
// same code, which the set keeps once.
void PainelLogRodOdu::BtnTrataPendPubRodOduClick()
{
    QSet<QString> codigos;
    if (m_registros->isActive() && m_grade->view()->selectionModel())
        for (const QModelIndex& i : m_grade->view()->selectionModel()->selectedIndexes())
            codigos << m_registros->valueAt(i.data(ui_common::GridModel::SourceRowRole).toInt(), s("codpublicacao")).toString();
    // Rows without a code are dropped before the test, so a selection made only of such rows gets
    // the same notice as no selection at all.
    codigos.remove(QString());
    if (codigos.isEmpty()) {
        ui::information(s("Selecione quais Publicações deseja tratar!"));
        return;
    }
    ui::MostraMensagem(s("BUSCANDO PUBLICAÇÕES..."));
    ui::FechaMensagem();
}

} // namespace lavrix::publications
