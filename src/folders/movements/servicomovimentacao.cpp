#include "folders/movements/servicomovimentacao.h"

#include "core/audit/audit.h"
#include "core/routines/documentosged.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

#include <QDate>

namespace lavrix::folders {

namespace {
using ::lavrix::text::s;
using ::lavrix::text::texto;
} // namespace

void AuditaMovimentacao(db::Database& db, const QString& operacao, const QString& pasta, int ident,
                        const QString& advogado, const QDate& data, Currency valor)
{
    core::GravaSegNaConexao(db, core::session().userCode, s("TProcMov"), operacao,
                            pasta + QLatin1Char('-') + (ident > 0 ? QString::number(ident) : QString()), advogado,
                            data.isValid() ? data.toString(s("dd/MM/yyyy")) : QString(), valor);
}

int ApagaMovimentacoes(db::Database& db, const QString& pasta, const QList<int>& idents)
{
    if (idents.isEmpty()) return 0;
    QVariantList chaves;
    for (int i : idents) chaves << i;
    const db::SqlCondition escolhidas = db::SqlCondition::in(s("Ident"), chaves);
    db::Params p = escolhidas.params();
    p.insert(s("pasta"), pasta);

    db::Transaction t(db);
    struct Linha {
        int ident;
        QString advogado;
        QDate data;
        Currency valor;
        bool copia;
    };
    QList<Linha> linhas;
    {
        db::Query q = db.select(s("SELECT Ident, Advogado, Data, Valor, MCliente, Exportado FROM Rirod_ProcMov "
                                  "WHERE Codigo_Comp = :pasta") + escolhidas.andClause(),
                                p);
        while (q.next())
            linhas << Linha{q.value(0).toInt(), texto(q.value(1)), q.value(2).toDate(), Currency::fromVariant(q.value(3)),
                            q.value(4).toInt() == 1 && !texto(q.value(5)).trimmed().isEmpty()};
    }
    for (const Linha& l : linhas) {
        if (l.copia) {
            // The client export removes the movement through this copy; a
            // copy that fails never stops the deletion.
            try {
                db::Transaction copia(db);
                db.exec(s("INSERT INTO Rirod_ProcMov_DEL (Codigo_Comp, Data, Advogado, CodMov, Valor, MCliente, Descricao, "
                          "Ident, Exportado) SELECT Codigo_Comp, Data, Advogado, CodMov, Valor, MCliente, Descricao, Ident, "
                          "'E' FROM Rirod_ProcMov WHERE Ident = :i"),
                        {{s("i"), l.ident}});
                copia.commit();
            } catch (const std::exception&) {
            }
        }
        AuditaMovimentacao(db, s("Apagar"), pasta, l.ident, l.advogado, l.data, l.valor);
    }
    const int apagadas = db.exec(s("DELETE FROM Rirod_ProcMov WHERE Codigo_Comp = :pasta") + escolhidas.andClause(), p);
    core::ApagaGEDRegistro(s("Movimentacoes"), pasta, idents);
    t.commit();
    return apagadas;
}

void VinculaPrazoMovimentacao(db::Database& db, int prazo, const QString& pasta, int movimentacao)
{
    db::Transaction t(db);
    db.exec(s("UPDATE Rirod_ProcMov SET prazo_origem = :prazo WHERE Ident = :mov"),
            {{s("prazo"), prazo}, {s("mov"), movimentacao}});
    db.exec(s("INSERT INTO Rirod_GEDlig (Id_id_doc, Id_tabela_or, Id_codigo_or, Id_id_or) "
              "SELECT Id_id_doc, 'Pastas', :pasta, :mov FROM Rirod_GEDlig WHERE Id_tabela_or = 'Agenda' AND "
              "Id_codigo_or = :prazo"),
            {{s("pasta"), pasta}, {s("mov"), movimentacao}, {s("prazo"), QString::number(prazo)}});
    t.commit();
}

} // namespace lavrix::folders
