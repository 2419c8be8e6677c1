#include "folders/movements/prazosmovimento.h"

#include "core/routines/flagprazo.h"
#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "core/session.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/handlerguard.h"
#include "platform/text/texthelpers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {
using ::lavrix::text::s;
using ::lavrix::text::texto;
} // namespace

QString FlagPrazo(const QVariant& status, const QDate& dataPrazo, int avisoDias, const QDate& hoje)
{
    return core::FlagPrazo(status.isNull() ? 0 : status.toInt(), dataPrazo, avisoDias, hoje);
}

void CoresPrazo::initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const
{
    QStyledItemDelegate::initStyleOption(o, i);
    const QString flag = texto(m_rs->valueAt(i.row(), s("Flag")));
    core::PintaFlagPrazo(o, flag);
    const QVariant corr = m_rs->valueAt(i.row(), s("status_correspondente"));
    if (!corr.isNull() && corr.toInt() == 0) o->backgroundBrush = QColor(24, 137, 220);
    else if (!corr.isNull() && corr.toInt() == 1) o->backgroundBrush = QColor(Qt::yellow);
    if (flag == QLatin1String("INAT")) o->palette.setColor(QPalette::HighlightedText, Qt::black);
}

db::RecordSet* ListaPrazos(QObject* pai, const char* nome, bool porMovimentacao)
{
    const QString sql =
        s("SELECT A.*, ADV.Nome AS Nome_Adv, CM.Descricao AS Desc_Mov FROM %1 A "
          "LEFT JOIN Rirod_Advogado ADV ON ADV.Codigo = A.Advogado LEFT JOIN Rirod_CodMov CM ON CM.Codigo = A.CodMov "
          "WHERE A.Pasta = :pasta%2 ORDER BY A.Data_Prazo DESC")
            .arg(porMovimentacao ? s("Rirod_Agenda") : s("Rirod_Agenda_Table"), porMovimentacao ? s(" AND A.Mov = :mov") : QString());
    auto* rs = new db::RecordSet(core::database(), sql, pai);
    rs->setObjectName(QString::fromLatin1(nome));
    rs->setReadOnly(true);
    rs->addField(s("Ident"), db::ColumnType::Integer).setDisplayLabel(s("Num."));
    rs->addField(s("Data_Prazo"), db::ColumnType::DateTime).setDisplayLabel(s("Prazo"));
    rs->addField(s("Nome_Adv"), db::ColumnType::Text).setDisplayLabel(s("Advogado"));
    rs->addField(s("Desc_Mov"), db::ColumnType::Text).setDisplayLabel(s("Movimentação"));
    rs->addCalculatedField(s("Flag"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return FlagPrazo(r.value(s("Status")), r.value(s("Data_Prazo")).toDate(), r.value(s("Aviso_dias")).toInt(),
                         QDate::currentDate());
    });
    return rs;
}

PrazosMovimento::PrazosMovimento(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("pnlPrazosMovimento"));
    // A strip under the panel: the movement list keeps the room below it.
    setMaximumHeight(110);
    m_prazos = ListaPrazos(this, "TPrazoMov", true);
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    m_grade = new QTableView(this);
    m_grade->setObjectName(s("grdPrazosMovimento"));
    m_grade->verticalHeader()->hide();
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    db::RecordSetModel* modelo =
        db::bindView(m_grade, m_prazos, {s("Ident"), s("Data_Prazo"), s("Desc_Mov"), s("Nome_Adv"), s("Flag"),
                                         s("status_correspondente")});
    modelo->setTitles({s("Num"), s("Prazo"), s("Movimentação"), s("Nome Advogado"), s("Sta"), s("Status Correspondente")});
    m_grade->setColumnHidden(4, true);
    m_grade->setColumnHidden(5, true);
    m_grade->horizontalHeader()->setStretchLastSection(true);
    m_grade->setItemDelegate(new CoresPrazo(m_prazos, m_grade));
    connect(m_prazos, &db::RecordSet::rowsReset, m_grade, [this] {
        m_grade->setColumnHidden(4, true);
        m_grade->setColumnHidden(5, true);
        m_grade->resizeColumnsToContents();
    });
    h->addWidget(m_grade, 1);
    auto* num = new QPushButton(s("Num"), this);
    num->setObjectName(s("btnNumPrazo"));
    num->setToolTip(s("Abre o prazo na agenda"));
    auto* v = new QVBoxLayout;
    v->addWidget(num);
    v->addStretch(1);
    h->addLayout(v);
    ui::conecta(num, &QPushButton::clicked, this, [this] { NumClick(); });
    connect(m_grade, &QTableView::doubleClicked, this, [this] { ui::executa(this, [this] { NumClick(); }); });
}

void PrazosMovimento::setMovimento(const QString& pasta, int movimento)
{
    if (movimento <= 0 || pasta.isEmpty()) {
        fecha();
        return;
    }
    if (m_prazos->isActive() && m_pasta == pasta && m_mov == movimento) return;
    m_pasta = pasta;
    m_mov = movimento;
    m_prazos->close();
    m_prazos->setParam(s("pasta"), pasta);
    m_prazos->setParam(s("mov"), movimento);
    m_prazos->open();
}

void PrazosMovimento::rele()
{
    if (m_mov <= 0) return;
    m_prazos->close();
    m_prazos->open();
}

void PrazosMovimento::fecha()
{
    m_prazos->close();
    m_pasta.clear();
    m_mov = 0;
}

void PrazosMovimento::NumClick()
{
    if (!m_prazos->isActive() || m_prazos->isEmpty()) return;
    const int numero = m_prazos->value(s("Ident")).toInt();
    if (numero <= 0) return;
    core::requireService<core::AgendaPrazos>().IniciaExt(QString(), QString(), 0, 3, QString::number(m_mov), numero, QString(),
                                                         QString());
}

} // namespace lavrix::folders
