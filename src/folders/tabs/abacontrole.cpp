/*
 * Builds the audit history of a folder and shows it in a grid. When the screen loads the tab for a
 * folder, the registered branch first gathers the codes the folder has had, then turns them into
 * one query on Rirod_AUDIT and copies the result into an in-memory record set bound to the grid.
 * The two free functions hold the queries and know nothing of the screen, while the class supplies
 * the folder, its id_pasta and the record set they fill.
 */
#include "folders/tabs/abacontrole.h"

#include "folders/record/contextopasta.h"
#include "folders/record/tpastas.h"
#include "platform/db/query.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "platform/text/texthelpers.h"

#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

// Compares in lower case, as the query in CarregaControlePasta does, so "TProcMov" and "tprocmov"
// get the same label. An unlisted name comes back unchanged.
QString tipoAuditoria(const QString& arquivo)
{
    const QString a = arquivo.toLower();
    if (a == QLatin1String("tpastas")) return s("PASTA");
    if (a == QLatin1String("qrypastas")) return s("PASTA_SIMPLIFICADA");
    if (a == QLatin1String("tprocmov")) return s("MOVIMENTAÇÃO");
    if (a == QLatin1String("tworkflow")) return s("WORKFLOW");
    return arquivo;
}

} // namespace

// The current code is always first in the result, even when the history is empty or cannot be
// looked up.
QStringList CodigosAuditoriaPasta(db::Database& db, const QString& pasta, const QVariant& idPasta)
{
    QStringList codigos{pasta};
    bool ok = false;
    const int id = idPasta.toInt(&ok);
    // The history is keyed by the numeric id, so a null, non-numeric or non-positive id leaves
    // just the current code.
    if (!ok || id <= 0) return codigos;
    db::Query q = db.query(s("SELECT codigo_comp_antigo AS c FROM Rirod_TrocaNumeroPasta_Hist WHERE id_pasta = :id "
                             "UNION SELECT codigo_comp_novo FROM Rirod_TrocaNumeroPasta_Hist WHERE id_pasta = :id"),
                           {{s("id"), id}});
    q.exec();
    while (q.next()) {
        if (q.isNull(s("c"))) continue;
        const QString c = q.text(s("c")).trimmed();
        // The history normally holds the current number too, so the test keeps a code from adding
        // its conditions to the query twice.
        if (!c.isEmpty() && !codigos.contains(c)) codigos << c;
    }
    return codigos;
}

void CarregaControlePasta(db::Database& db, const QStringList& codigos, db::RecordSet& rows)
{
    // Closing comes before the reload, and the columns are defined on the first call only, so one
    // record set can be filled again for another folder.
    if (rows.isActive()) rows.close();
    if (rows.fieldCount() == 0) {
        rows.addField(s("usuario"), db::ColumnType::Text, 30).setDisplayLabel(s("Usuário"));
        rows.addField(s("Tipo"), db::ColumnType::Text, 30).setDisplayLabel(s("Tabela"));
        rows.addField(s("Operacao"), db::ColumnType::Text, 300).setDisplayLabel(s("Operação"));
        rows.addField(s("Data"), db::ColumnType::Text, 10);
        rows.addField(s("Tempo"), db::ColumnType::Text, 8).setDisplayLabel(s("Hora"));
    }
    rows.open();
    // With no codes the WHERE clause would end in empty parentheses, so the set stays open with
    // its columns and no rows.
    if (codigos.isEmpty()) return;
    QStringList condicoes;
    db::Params params;
    for (int i = 0; i < codigos.size(); ++i) {
        const QString n = QString::number(i);
        const QString prefixo = codigos[i] + QLatin1Char('-');
        // For code "123" the parameters are c0 = "123", p0 = "123-" and n0 = 4. "123-7" matches by
        // its first four characters, but "1234-7" does not, as those are "1234". Comparing with
        // SUBSTR rather than LIKE also keeps "%" or "_" in a code from acting as wildcards.
        condicoes << QStringLiteral("par1 = :c%1 OR SUBSTR(par1, 1, :n%1) = :p%1").arg(n);
        params.insert(s("c") + n, codigos[i]);
        params.insert(s("p") + n, prefixo);
        params.insert(s("n") + n, int(prefixo.size()));
    }
    db::Query q = db.query(s("SELECT usuario, hora, Arquivo, Operacao, par2 FROM Rirod_AUDIT "
                             "WHERE LOWER(Arquivo) IN ('tpastas', 'tprocmov', 'qrypastas', 'tworkflow') AND (") +
                               condicoes.join(s(" OR ")) + s(") ORDER BY hora DESC, id_audit DESC"),
                           params);
    q.exec();
    while (q.next()) {
        const QDateTime hora = q.dateTime(s("hora"));
        const QString arquivo = q.text(s("Arquivo"));
        QString operacao = q.text(s("Operacao"));
        if (arquivo.compare(QLatin1String("TWorkflow"), Qt::CaseInsensitive) == 0)
            operacao += s(" - ") + q.text(s("par2"));
        rows.appendRecord({q.text(s("usuario")), tipoAuditoria(arquivo), operacao,
                           hora.isValid() ? hora.toString(s("dd/MM/yyyy")) : QString(),
                           hora.isValid() ? hora.toString(s("HH:mm:ss")) : QString()});
    }
    rows.first();
}

AbaControle::AbaControle(ContextoPasta& tela, QObject* parent) : QObject(parent), m_tela(tela)
{
    m_linhas.setObjectName(s("qryControle"));
    m_linhas.setReadOnly(true);
    if (QWidget* pagina = tela.paginaAba(s("Controle"))) {
        m_grade = new ui_common::Grid(pagina);
        m_grade->setObjectName(s("grdControle"));
        if (!pagina->layout()) new QVBoxLayout(pagina);
        pagina->layout()->addWidget(m_grade);
        db::Database db = tela.pastas().database();
        // An empty list gives the record set its columns before the grid is bound to it.
        CarregaControlePasta(db, {}, m_linhas);
        ui_common::bindGrid(m_grade, &m_linhas,
                            {{s("usuario"), s("Usuário"), 100},
                             {s("Tipo"), s("Tabela"), 130},
                             {s("Operacao"), s("Operação"), 260},
                             {s("Data"), s("Data"), 80},
                             {s("Tempo"), s("Hora"), 70}});
    }
    tela.registraRamoAba(s("Controle"), [this](const QString& pasta) {
        db::Database db = m_tela.pastas().database();
        CarregaControlePasta(db, CodigosAuditoriaPasta(db, pasta, m_tela.pastas().value(s("id_pasta"))), m_linhas);
        return true;
    });
}

} // namespace lavrix::folders
