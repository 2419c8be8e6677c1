/*
 * Gives each screen test a known database, user session and set of picker answers, and removes the
 * session and services afterwards. SetUp prepares the base screen test first, then the session and
 * services, then the seed rows. Tests add their own rules with helpers that return the new ident,
 * which the dependency, group and column helpers take in turn. Expected results are read back by
 * SQL, apart from the screen's own dataset.
 */
#pragma once
// Shared data of the contract workflow screen tests: clients, contracts,
// movement codes, security groups and a rule writer; a scripted picker.
#include "catalogues/insereworkflow.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "support/screentest.h"
#include "ui_common/acesso.h"
#include "ui_common/seletores.h"

#include <QQueue>
#include <memory>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }

namespace lavrix::test {

// The pickers answer from a queue (an empty queue gives the current text).
class SeletoresRoteirizados : public ui_common::Seletores {
public:
    // Answers are handed out in the order they were queued.
    QQueue<QString> respostas;
    QStringList pedidos;
    // Every request is logged before it is answered, so a test can check what was asked even with
    // no answer queued. Returning the current text acts like a user who keeps the present choice.
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        pedidos << p.operacao + QLatin1Char('(') + p.argumento + QLatin1Char(')');
        return respostas.isEmpty() ? p.atual : respostas.dequeue();
    }
};

class WorkflowContratoTela : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        core::datamGer().Fecha();
        core::session().userCode = QStringLiteral("adm");
        core::session().access = QStringLiteral("R8M8P8B8D8A8C8T8");
        core::setAuditLogSink([](const QString&) {});
        // The fixture keeps its own pointer to the installed picker, so a test can queue answers
        // later.
        seletores = std::make_shared<SeletoresRoteirizados>();
        core::installService<ui_common::Seletores>(seletores);
        // Tests rely on these exact rows. A fourth decision, for example, would break the check on
        // the full decision list.
        db().execBatch(
            "INSERT INTO Rirod_CliFor (Codigo, Nome) VALUES ('CLI', 'Cliente Alfa'), ('CL2', 'Cliente Beta');"
            "INSERT INTO Rirod_Contratos (Numero, Cliente, Descricao) VALUES (10, 'CLI', 'Contrato dez'), "
            "  (20, 'CLI', 'Contrato vinte'), (30, 'CL2', 'Contrato trinta');"
            "INSERT INTO Rirod_CodMov (Codigo, Descricao, Status) VALUES ('SENT', 'Sentença', 'Ativo'), "
            "  ('PRZ', 'Prazo de recurso', 'Ativo'), ('REC', 'Recurso', 'Ativo'), ('VELHO', 'Código antigo', 'Inativo');"
            "INSERT INTO Rirod_decisoes (Codigo, Descricao) VALUES ('PROC', 'Procedente'), ('IMP', 'Improcedente'), "
            "  ('ACO', 'Acordo');"
            "INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('ADV-A', 'Ana', 'Ativo'), ('ADV-B', 'Bia', 'Ativo');");
    }
    // GoogleTest calls this even when SetUp stopped early, so it only resets things and does not
    // assume they were installed.
    void TearDown() override
    {
        core::installService<ui_common::Seletores>(nullptr);
        ui_common::setAccessCheck({});
        core::setAuditLogSink({});
        core::session().clear();
        ScreenTest::TearDown();
    }

    // A rule of the contract (empty: a general rule) giving PRZ on SENT.
    int regra(const QString& contrato, const QVariantMap& cols = {})
    {
        QVariantMap v{{"movimentacao_disparo", "SENT"}, {"movimentacao_resultante", "PRZ"}, {"disparar_prazo", 1}, {"prazo", 5},
                      {"prazo_tipo", 2}, {"tratamento_dependencia", 3}};
        // An empty contract leaves the column out of the insert, which makes a general rule. The
        // caller's columns go in last and replace the defaults, so passing REC as trigger
        // overrides SENT.
        if (!contrato.isEmpty()) v.insert("contrato", contrato);
        for (auto it = cols.begin(); it != cols.end(); ++it) v.insert(it.key(), it.value());
        return insereWorkflow(db(), v);
    }
    // Without a decision the column is stored as null.
    void dependencia(int workflow, const QString& mov, const QVariant& decisao = {})
    {
        db().exec("INSERT INTO rirod_workflow_dependencia (workflow, movimentacao, Decisao) VALUES (:w, :m, :d)",
                  {{"w", workflow}, {"m", mov}, {"d", decisao}});
    }
    int grupoSeg(const char* nome, int roleta, int inativo = 0)
    {
        return db()
            .scalar("INSERT INTO Rirod_Sec_Grupos (SecG_descricao, ParticipaRoleta, Inativo) VALUES (:d, :r, :i) RETURNING SecG_id",
                    {{"d", nome}, {"r", roleta}, {"i", inativo}})
            .toInt();
    }
    // A group headed by principal with these members.
    int grupoRegras(int principal, const QList<int>& membros, const char* nome = "Regra")
    {
        // The principal is stored in the group row itself and only members get link rows:
        // grupoRegras(p, {m}) writes one row of each kind.
        const int g = db()
                          .scalar("INSERT INTO Rirod_Workflow_Regras (descricao, id_workflow_contrato) VALUES (:d, :p) RETURNING id",
                                  {{"d", nome}, {"p", principal}})
                          .toInt();
        for (int m : membros)
            db().exec("INSERT INTO Rirod_Workflow_Regras_Contratos (id_workflow_regras, id_workflow_contrato) VALUES (:g, :m)",
                      {{"g", g}, {"m", m}});
        return g;
    }
    // Gives each dependency as "movement/decision", sorted so that lists can be compared directly.
    QStringList dependencias(int workflow)
    {
        QStringList r;
        auto q = db().select("SELECT movimentacao, Decisao FROM rirod_workflow_dependencia WHERE workflow = :w "
                             "ORDER BY movimentacao, Decisao",
                             {{"w", workflow}});
        while (q.next()) r << q.text("movimentacao") + "/" + q.text("Decisao");
        return r;
    }
    // SQL parameters cannot stand for column names, so the name is joined into the text; pass a
    // plain column name.
    QVariant coluna(int ident, const QString& c)
    {
        return scalar("SELECT " + c + " FROM rirod_workflow WHERE ident = :i", {{"i", ident}});
    }
    int conta(const QString& sql, const db::Params& p = {}) { return scalar(sql, p).toInt(); }
    // Collects the prompt texts in the order shown, without captions.
    QStringList textos() const
    {
        QStringList t;
        for (const auto& r : prompts.records()) t << r.text;
        return t;
    }

    std::shared_ptr<SeletoresRoteirizados> seletores;
};

} // namespace lavrix::test
