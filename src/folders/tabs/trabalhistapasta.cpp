#include "folders/tabs/trabalhistapasta.h"

#include "core/audit/audit.h"
#include "core/routines/log.h"
#include "core/routines/safesave.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"
#include "platform/text/texthelpers.h"

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

// The lists a movement code may require, with the text shown when the folder
// has none.
struct ListaExigida {
    const char* marcador;
    const char* tabela;
    const char* condicao;
    const char* texto;
};
const ListaExigida kListas[] = {
    {"_cad_funcao", "Rirod_Trabalhista_Funcoes", "", "Cadastro de função não realizado, favor cadastrar."},
    {"_cad_horarios", "Rirod_Trabalhista_Horario", "", "Cadastro de horários não realizado, favor cadastrar."},
    {"_cad_test_reclamante", "Rirod_Trabalhista_Testemunhas", " AND tipo = 0",
     "Cadastro de testemunha reclamante não realizado, favor cadastrar."},
    {"_cad_test_reclamada", "Rirod_Trabalhista_Testemunhas", " AND tipo = 1",
     "Cadastro de testemunha reclamada não realizado, favor cadastrar."},
    {"_cad_agentes_insal", "Rirod_Trabalhista_AgentesInsalu", "",
     "Cadastro de Agentes Insalubres não realizado, favor cadastrar."},
    {"_cad_agentes_peric", "Rirod_Trabalhista_AgentesPeric", "",
     "Cadastro de Agentes Periculosos não realizado, favor cadastrar."},
};

QString entreAspas(const QString& t) { return QLatin1Char('"') + t + QLatin1Char('"'); }

// The folder's first labour record, created empty when it has none.
QVariant registroDaPasta(db::Database& db, int idPasta)
{
    const db::Params p{{s("id"), idPasta}};
    const QString busca = s("SELECT MIN(id) FROM Rirod_Trabalhista WHERE id_pasta = :id");
    QVariant id = db.scalar(busca, p);
    if (!id.isNull() && id.isValid()) return id;
    const QVariant codigo = db.scalar(s("SELECT Codigo_Comp FROM Rirod_Pastas WHERE id_pasta = :id"), p);
    if (codigo.isNull() || !codigo.isValid()) return {};
    db.exec(s("INSERT INTO Rirod_Trabalhista (id_pasta, codigo_comp) VALUES (:id, :codigo)"),
            {{s("id"), idPasta}, {s("codigo"), codigo}});
    return db.scalar(busca, p);
}

} // namespace

QStringList CamposTrabalhistasFaltando(db::Database& db, const QString& codMov, int idPasta)
{
    struct Exigido {
        QString campo, descricao;
    };
    QList<Exigido> exigidos;
    {
        db::Query q = db.select(s("SELECT nome_campo, descricao FROM Rirod_Trabalhista_Movimentacao "
                                  "WHERE codigo_mov = :cod ORDER BY nome_campo"),
                                {{s("cod"), codMov}});
        while (q.next()) exigidos.append({q.text(s("nome_campo")).trimmed(), q.text(s("descricao"))});
    }
    const QVariant registro = registroDaPasta(db, idPasta);

    // The real columns of the labour record: a stored name is used only as
    // the table itself spells it.
    QStringList colunas;
    for (const core::ColunaInfo& c : core::colunasDaTabela(db, s("Rirod_Trabalhista"))) colunas << c.coluna;

    QStringList faltando;
    const db::Params pasta{{s("id"), idPasta}};
    for (const Exigido& e : exigidos) {
        if (e.campo.startsWith(QLatin1Char('_'))) {
            for (const ListaExigida& l : kListas) {
                if (e.campo.compare(QLatin1String(l.marcador), Qt::CaseInsensitive) != 0) continue;
                const int n = db.scalar(s("SELECT COUNT(*) FROM %1 WHERE id_pasta = :id%2")
                                            .arg(QLatin1String(l.tabela), QLatin1String(l.condicao)),
                                        pasta)
                                  .toInt();
                if (n == 0) faltando << entreAspas(s(l.texto));
            }
            continue;
        }
        if (!registro.isValid() || registro.isNull()) continue;
        QString coluna;
        for (const QString& c : colunas)
            if (c.compare(e.campo, Qt::CaseInsensitive) == 0) coluna = c;
        if (coluna.isEmpty()) continue;
        const int vazio = db.scalar(s("SELECT COUNT(*) FROM Rirod_Trabalhista WHERE id = :id AND %1 IS NULL").arg(coluna),
                                    {{s("id"), registro}})
                              .toInt();
        if (vazio > 0) faltando << entreAspas(e.descricao);
    }
    return faltando;
}

bool ValidaCamposTrabalhistas(db::Database& db, const QString& codMov, int idPasta)
{
    const QStringList faltando = CamposTrabalhistasFaltando(db, codMov, idPasta);
    if (faltando.isEmpty()) return true;
    QString pasta, cliente;
    {
        db::Query q = db.select(s("SELECT Codigo_Comp, Cliente FROM Rirod_Pastas WHERE id_pasta = :id"), {{s("id"), idPasta}});
        if (q.next()) {
            pasta = q.text(s("Codigo_Comp"));
            cliente = q.text(s("Cliente"));
        }
    }
    core::GravaSeg(s("Trabalhista"), s("Mensagem"), pasta, s("Campos obrigatórios para Mov : ") + codMov, cliente);
    ui::warning(s("Os campos abaixo devem ser preenchido no módulo trabalhista !") + QLatin1Char('\n') +
                faltando.join(QLatin1Char('\n')));
    return false;
}

bool ExibeAbaTrabalhista(db::Database& db, const QString& codMov)
{
    const QVariant v = db.scalar(s("SELECT exibi_aba_trabalhista FROM Rirod_codmov WHERE Codigo = :cod"), {{s("cod"), codMov}});
    return v.isValid() && !v.isNull() && v.toInt() != 0;
}

bool ExcluiRegistroTrabalhista(db::Database& db, int id, QWidget* form)
{
    try {
        db::Transaction t(db);
        for (const char* tabela : {"Rirod_Trabalhista_AgentesPeric", "Rirod_Trabalhista_AgentesInsalu",
                                   "Rirod_Trabalhista_Testemunhas", "Rirod_Trabalhista_Horario", "Rirod_Trabalhista_Funcoes"})
            db.exec(s("DELETE FROM %1 WHERE id_trabalhista = :id").arg(QLatin1String(tabela)), {{s("id"), id}});
        db.exec(s("DELETE FROM Rirod_Trabalhista WHERE id = :id"), {{s("id"), id}});
        t.commit();
        return true;
    } catch (const db::DbError& e) {
        if (core::TrataErroRede(form, e)) return false;
        core::GravaLog({}, s("LogLavrix"), s(" Log Componente [ ") + e.text() + s("]"));
        ui::error(s("Erro ao excluir registro : ") + e.text());
        return false;
    }
}

} // namespace lavrix::folders
