/*
 * Shows the security groups beside the groups linked to the current movement code, and writes or
 * deletes one link at a time. The block type given at construction picks the link query, the
 * suffix of the object names and the audit name. lista() reads both sets for the current code and
 * ends in ajusta(), which turns the buttons on or off; adiciona() and remove() test those same
 * buttons before they write. After a commit both go through relista(), so the grids show what the
 * database now holds.
 */
#include "catalogues/screens/painelbloqueiocodmov.h"

#include "core/audit/audit.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/dberror.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::catalogues {

using ::lavrix::text::s;

PainelBloqueioCodMov::PainelBloqueioCodMov(db::RecordSet* codigos, BloqueioCodMov tipo, const QString& legenda,
                                           QWidget* parent)
    : QWidget(parent), m_codigos(codigos), m_tipo(tipo)
{
    // Every object name gets this suffix, so two tabs of different type keep distinct names:
    // "btnAdiciona" becomes "btnAdicionaCumprir" in one and "btnAdicionaAlterar" in the other.
    const QString suf = tipo == BloqueioCodMov::Cumprir ? s("Cumprir") : s("Alterar");
    db::Database base = core::database();
    m_grupos = NovaListaGruposSeguranca(base, this);
    m_grupos->setObjectName(s("qryGrupos") + suf);
    m_bloqueios = NovosBloqueiosCodMov(base, tipo, this);
    m_bloqueios->setObjectName(s("qryBloqueia") + suf);

    setObjectName(s("Tbs_Bloqueio") + suf);
    auto* v = new QVBoxLayout(this);
    auto* rotulo = new QLabel(legenda, this);
    rotulo->setWordWrap(true);
    v->addWidget(rotulo);
    m_aviso = new QLabel(s("Este tipo de movimentação não permite vinculação"), this);
    m_aviso->setObjectName(s("lblAviso") + suf);
    QFont negrito = m_aviso->font();
    negrito.setBold(true);
    m_aviso->setFont(negrito);
    m_aviso->setVisible(false);
    v->addWidget(m_aviso);
    auto* h = new QHBoxLayout;
    // Each call appends its column to h at once, so the order of the calls below is the order on
    // screen: groups, buttons, links.
    auto grade = [&](const QString& nome, const QString& titulo, db::RecordSet* rs) {
        auto* coluna = new QVBoxLayout;
        coluna->addWidget(new QLabel(titulo, this));
        auto* g = new ui_common::Grid(this);
        g->setObjectName(nome);
        ui_common::bindGrid(g, rs, {{s("Nome"), s("Nome"), 300}});
        coluna->addWidget(g, 1);
        h->addLayout(coluna, 1);
        return g;
    };
    m_gradeGrupos = grade(s("cxGridGrupos") + suf, s("Grupos de Segurança"), m_grupos);
    auto* botoes = new QVBoxLayout;
    botoes->addStretch();
    // The byte array behind constData() lives until the end of this statement, so the pointer is
    // valid for the call and no longer.
    m_adiciona = ui_common::botao(this, QString(s("btnAdiciona") + suf).toLatin1().constData(), s("Vincular >"));
    m_adiciona->setToolTip(s("Vincula o grupo de segurança selecionado"));
    m_remove = ui_common::botao(this, QString(s("btnRemove") + suf).toLatin1().constData(), s("< Remover"));
    m_remove->setToolTip(s("Remove o vínculo selecionado"));
    for (QPushButton* b : {m_adiciona, m_remove}) {
        // Inside a dialog, Qt makes push buttons auto-default, and Enter could then link or remove
        // a group by accident.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    h->addLayout(botoes);
    m_gradeBloqueios = grade(s("cxGridVinculos") + suf, s("Vínculos"), m_bloqueios);
    v->addLayout(h, 1);
    ui::conecta(m_adiciona, &QPushButton::clicked, this, [this] { adiciona(); });
    ui::conecta(m_remove, &QPushButton::clicked, this, [this] { remove(); });
}

void PainelBloqueioCodMov::lista()
{
    // The chosen group stays chosen.
    const QVariant grupo = m_grupos->isActive() && !m_grupos->isEmpty() ? m_grupos->value(s("GS_Id")) : QVariant();
    m_grupos->close();
    m_grupos->open();
    if (!grupo.isNull()) m_grupos->locate(s("GS_Id"), grupo);
    m_bloqueios->close();
    // The parameter has to be in place before open(), because the query runs there; set later, the
    // grid would keep the links of the previous code.
    m_bloqueios->setParam(s("IdCodigoMov"), IdCodMovAtual(*m_codigos));
    m_bloqueios->open();
    ajusta();
}

void PainelBloqueioCodMov::ajusta()
{
    // A code that ends in a dot is a group: "1.2." or "1.2. " counts as one, "1.2" does not.
    const bool grupo = CodigoCodMovAtual(*m_codigos).trimmed().endsWith(QLatin1Char('.'));
    // A missing id disables the buttons too, but only a group code shows the notice and greys the
    // grids.
    const bool pode = !grupo && !IdCodMovAtual(*m_codigos).isNull();
    m_aviso->setVisible(grupo);
    m_adiciona->setEnabled(pode);
    m_remove->setEnabled(pode);
    for (ui_common::Grid* g : {m_gradeGrupos, m_gradeBloqueios}) {
        // A group code: the grids greyed out, as nothing may be linked.
        QPalette cores = g->view()->palette();
        // The palette stays on the view between calls, so the ordinary colours are set back
        // explicitly when the user moves from a group code to a linkable one.
        cores.setColor(QPalette::Base, grupo ? palette().color(QPalette::Button) : QColor(Qt::white));
        cores.setColor(QPalette::Text, grupo ? QColor(Qt::gray) : QColor(Qt::black));
        g->view()->setPalette(cores);
        g->setEnabled(!grupo);
    }
}

void PainelBloqueioCodMov::adiciona()
{
    const QVariant cmId = IdCodMovAtual(*m_codigos);
    // The method is public and can be called without a click, so the button's state is tested
    // here: it carries the decision ajusta() made about group codes.
    if (!m_adiciona->isEnabled() || cmId.isNull() || !m_grupos->isActive() || m_grupos->isEmpty()) return;
    const int gsId = m_grupos->value(s("GS_Id")).toInt();
    const QString nome = m_grupos->value(s("Nome")).toString();
    const QString arquivo = m_tipo == BloqueioCodMov::Cumprir ? s("Bloq_Cumprir_Prazo") : s("Bloq_Alterar_Prazo");
    db::Database base = core::database();
    try {
        // The link and its audit record share one transaction, so neither is committed without the
        // other.
        db::Transaction tr(base);
        InsereBloqueio(base, m_tipo, cmId, gsId);
        core::GravaSeg(arquivo, s("Inserir"), m_codigos->value(s("Descricao")).toString(), nome, cmId.toString(), double(gsId));
        tr.commit();
    } catch (const db::DbError& e) {
        // Refused by the database (the group is linked already): nothing added.
        if (!e.isConstraintViolation()) throw;
        // Leaves without a new reading and without a message; errors of other kinds go on to the
        // caller.
        return;
    }
    relista();
    // The new link is located only after the lists were read again, since the row is not in the
    // set before that.
    m_bloqueios->locate(s("GS_Id"), gsId);
}

void PainelBloqueioCodMov::remove()
{
    const QVariant cmId = IdCodMovAtual(*m_codigos);
    if (!m_remove->isEnabled() || cmId.isNull() || !m_bloqueios->isActive() || m_bloqueios->isEmpty()) return;
    const QString arquivo = m_tipo == BloqueioCodMov::Cumprir ? s("Bloq_Cumprir_Prazo") : s("Bloq_Alterar_Prazo");
    db::Database base = core::database();
    db::Transaction tr(base);
    // The name and GS_Id come from the selected link, so they are read before relista() replaces
    // the rows.
    core::GravaSeg(arquivo, s("Excluir"), m_codigos->value(s("Descricao")).toString(), m_bloqueios->value(s("Nome")).toString(),
                   cmId.toString(), m_bloqueios->value(s("GS_Id")).toDouble());
    // The key column depends on the block type, hence ChaveBloqueio(). An error thrown here skips
    // the commit, and the audit record above is not committed either.
    ApagaBloqueio(base, m_tipo, m_bloqueios->value(ChaveBloqueio(m_tipo)));
    tr.commit();
    relista();
}

void PainelBloqueioCodMov::relista()
{
    // A callback that is set replaces the call to lista(), so it has to list this tab as well.
    if (relistaTodas) relistaTodas();
    else lista();
}

} // namespace lavrix::catalogues
