#include "core/routines/verificaregistros.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

#include <stdexcept>

namespace lavrix::core {

namespace {

struct Vinculo {
    const char* tabela;
    const char* condicao; // over :c
    const char* linha;
};

bool existe(db::Database& db, const QString& sql, const db::Params& params)
{
    return db.scalar(sql + QStringLiteral(" LIMIT 1"), params).isValid();
}

void exigeIdentificador(const QString& nome)
{
    if (!db::isIdentifier(nome)) throw std::invalid_argument("nome de tabela ou campo inválido: " + nome.toStdString());
}

bool statusCliente(db::Database& db, const QString& codigo, const QString& status)
{
    return db.scalar(QStringLiteral("SELECT status FROM Rirod_CliFor WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}})
               .toString()
               .trimmed()
        == status;
}

} // namespace

bool VerificaVinculosExclusao(db::Database& db, const QString& tipo, const QString& codigo, bool advogado)
{
    if (codigo.trimmed().isEmpty()) return false;
    static const Vinculo kAdvogado[] = {
        {"Rirod_FichaT", "Advogado = :c", "Ficha Tempo"},
        {"Rirod_Debite", "Advogado = :c", "Debite"},
        {"Rirod_Contratos", "(Responsavel = :c OR Captacao = :c)", "Contratos: Responsável/Captacao"},
        {"Rirod_Ft_Contrato", "Advogado = :c", "Contratos: Regras de faturamento de ficha tempo."},
        {"Rirod_Agenda_Table", "(Advogado = :c OR Advogado_Or = :c)", "Agenda"},
        {"Rirod_Sistema", "CPFCGC = :c", "Usuários"},
    };
    static const Vinculo kCliente[] = {
        {"Rirod_ContaPr", "Cliente = :c", "Contas a Pagar/Receber"},
        {"Rirod_ContPrBx", "Cliente = :c", "Contas Baixadas"},
        {"Rirod_FichaT", "Cliente = :c", "Ficha Tempo"},
        {"Rirod_Debite", "Cliente = :c", "Debite"},
        {"Rirod_Pastas", "Cliente = :c", "Pasta"},
        {"Rirod_Horas", "Cliente = :c", "Horas"},
        {"Rirod_Contratos", "Cliente = :c", "Contrato"},
        {"Rirod_NotaF", "Cliente = :c", "Nota fiscal"},
    };
    QString texto;
    QString condicaoTipo; // the money tables only
    const Vinculo* inicio = kAdvogado;
    const Vinculo* fim = std::end(kAdvogado);
    if (advogado) {
        texto = QStringLiteral("Este advogado não pode ser deletado, pois ele está vinculado com outros registros:");
    } else {
        const QString t = tipo.trimmed().toUpper();
        if (t == QLatin1String("C")) {
            texto = QStringLiteral("Este cliente não pode ser deletado, pois ele está vinculado com outros registros:");
            condicaoTipo = QStringLiteral(" AND Tipo = 'R'");
        } else if (t == QLatin1String("F")) {
            texto = QStringLiteral("Este fornecedor não pode ser deletado, pois ele está vinculado com outros registros:");
            condicaoTipo = QStringLiteral(" AND Tipo = 'P'");
        } else if (t == QLatin1String("A")) {
            texto = QStringLiteral(
                "Este cliente/fornecedor não pode ser deletado, pois ele está vinculado com outros registros:");
        } else {
            throw std::invalid_argument("tipo de cadastro inválido: " + tipo.toStdString());
        }
        inicio = kCliente;
        fim = std::end(kCliente);
    }
    texto += QStringLiteral("\n\n");
    bool vinculado = false;
    for (const Vinculo* v = inicio; v != fim; ++v) {
        QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(QLatin1String(v->tabela), QLatin1String(v->condicao));
        if (!advogado && (v == kCliente || v == kCliente + 1)) sql += condicaoTipo;
        if (!existe(db, sql, {{QStringLiteral("c"), codigo}})) continue;
        vinculado = true;
        texto += QString::fromUtf8(v->linha) + QLatin1Char('\n');
    }
    if (vinculado) ui::warning(texto);
    return vinculado;
}

bool VerificaVinculosExclusao(const QString& tipo, const QString& codigo, bool advogado)
{
    return VerificaVinculosExclusao(database(), tipo, codigo, advogado);
}

void ApagaCliFor(db::Database& db, const QString& codigo)
{
    if (codigo.isEmpty()) return;
    db.exec(QStringLiteral("DELETE FROM Rirod_CliFor WHERE Codigo = :Codigo"), {{QStringLiteral("Codigo"), codigo}});
}

bool VerificaDuplicidade(db::Database& db, const QString& campo, const QString& tabela, const QVariant& valor,
                         const QString& legenda, const QVariant& valorChave, const QString& campoChave)
{
    for (const QString& nome : {campo, tabela, campoChave}) exigeIdentificador(nome);
    // Text is compared as the registries compare it; the key as text, so
    // that an integer key and a text key read the same way on both engines.
    QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE fold(CAST(%2 AS VARCHAR(255))) = fold(:valor)").arg(tabela, campo);
    db::Params p{{QStringLiteral("valor"), valor.toString()}};
    if (!valorChave.isNull()) {
        sql += QStringLiteral(" AND (%1 IS NULL OR CAST(%1 AS VARCHAR(255)) <> :chave)").arg(campoChave);
        p.insert(QStringLiteral("chave"), valorChave.toString());
    }
    if (!existe(db, sql, p)) return false;
    ui::warning(QLatin1Char(' ') + legenda + QLatin1Char(' ') + valor.toString() +
                QStringLiteral(" já existe no banco de dados."));
    return true;
}

bool VerificaDuplicidade(const QString& campo, const QString& tabela, const QVariant& valor, const QString& legenda,
                         const QVariant& valorChave, const QString& campoChave)
{
    return VerificaDuplicidade(database(), campo, tabela, valor, legenda, valorChave, campoChave);
}

bool CodigoNaoUsado(db::Database& db, const QString& tabela, const QString& campo, int id)
{
    exigeIdentificador(tabela);
    exigeIdentificador(campo);
    // A text column holding the id as text counts as well; an empty field
    // refers to nothing.
    const QVariant v = db.scalar(
        QStringLiteral("SELECT %2 FROM %1 WHERE TRIM(CAST(%2 AS VARCHAR(255))) = :id LIMIT 1").arg(tabela, campo),
        {{QStringLiteral("id"), QString::number(id)}});
    return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty();
}

bool ExisteCliente(db::Database& db, const QString& codigo)
{
    return existe(db, QStringLiteral("SELECT 1 FROM Rirod_CliFor WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}});
}

bool ClienteBloqueado(db::Database& db, const QString& codigo)
{
    if (datamGer().LeParametroLogico(QStringLiteral("LanClienteBloqueado"))) return false;
    return statusCliente(db, codigo, QStringLiteral("Bloqueado"));
}

bool ClienteInativo(db::Database& db, const QString& codigo)
{
    if (datamGer().LeParametroLogico(QStringLiteral("LanClienteInativo"))) return false;
    return statusCliente(db, codigo, QStringLiteral("Inativo"));
}

QString StatusAdvogado(db::Database& db, const QString& codigo)
{
    try {
        return db.scalar(QStringLiteral("SELECT status FROM Rirod_advogado WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}})
            .toString();
    } catch (const db::DbError& e) {
        GravaLog(QString(), QString(), QStringLiteral("Erro ao verificar status do Advogado: ") + ui::exceptionText(e));
        return {};
    }
}

bool ExisteRefCliente(db::Database& db, const QString& referencia, const QString& pasta)
{
    return existe(db, QStringLiteral("SELECT 1 FROM Rirod_Pastas WHERE RefCliente = :ref AND Codigo_Comp <> :pasta"),
                  {{QStringLiteral("ref"), referencia}, {QStringLiteral("pasta"), pasta}});
}

bool ExisteCodContabil(db::Database& db, const QString& codContabil, const QString& codigo)
{
    return existe(db, QStringLiteral("SELECT 1 FROM Rirod_CliFor WHERE cf_codcontabil = :cc AND Codigo <> :c"),
                  {{QStringLiteral("cc"), codContabil}, {QStringLiteral("c"), codigo}});
}

bool OutraParteTemObjeto(db::Database& db, const QString& pasta, int idOutraParte)
{
    return existe(db, QStringLiteral("SELECT 1 FROM Rirod_ObjetosMov WHERE Codigo_Comp = :p AND Id_OutraParte_Pasta = :o"),
                  {{QStringLiteral("p"), pasta}, {QStringLiteral("o"), idOutraParte}});
}

bool PrioridadeEmUso(db::Database& db, int id)
{
    return existe(db, QStringLiteral("SELECT 1 FROM Rirod_Pastas WHERE Id_PrioridadeProc = :id"),
                  {{QStringLiteral("id"), id}});
}

bool NumDocDisponivel(db::Database& db, const QString& numDoc, const QString& tipo, bool baixado)
{
    const QString tabela = baixado ? QStringLiteral("Rirod_ContPrBx") : QStringLiteral("Rirod_ContaPr");
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Numdoc = :n AND Tipo = :t").arg(tabela),
                     {{QStringLiteral("n"), numDoc}, {QStringLiteral("t"), tipo}})
               .toLongLong()
        == 0;
}

bool PastaTemTrocaNumero(db::Database& db, const QString& idPasta)
{
    return existe(db, QStringLiteral("SELECT 1 FROM Rirod_TrocaNumeroPasta_Hist WHERE id_pasta = :id"),
                  {{QStringLiteral("id"), idPasta.trimmed().toInt()}});
}

bool ExisteRegraRobo(db::Database& db, const QVariant& codigo)
{
    try {
        bool numero = false;
        const int c = codigo.toString().trimmed().toInt(&numero);
        if (!numero) return true; // what the rule's code cannot be compared with counts as in use
        return existe(db, QStringLiteral("SELECT 1 FROM Rirod_PluvoConfigRegra WHERE codigo = :c"), {{QStringLiteral("c"), c}});
    } catch (const db::DbError&) {
        return true;
    }
}

bool ExisteConfigRobo(db::Database& db) { return existe(db, QStringLiteral("SELECT 1 FROM Rirod_PluvoConfig"), {}); }

bool ExisteConfigRobo() { return ExisteConfigRobo(database()); }

bool UsuarioTemAcessoPortal(db::Database& db, const QString& idUsuario)
{
    bool numero = false;
    const int id = idUsuario.trimmed().toInt(&numero);
    if (!numero) return false;
    return existe(db, QStringLiteral("SELECT 1 FROM Lavweb_controle_acesso WHERE controleUsuarioId = :id"),
                  {{QStringLiteral("id"), id}});
}

bool TribunalTemUF(db::Database& db, const QString& tribunal)
{
    if (tribunal.trimmed().isEmpty()) return false;
    return existe(db, QStringLiteral("SELECT 1 FROM Rirod_Tribunais_UF WHERE Cod_Tribunal = :t"),
                  {{QStringLiteral("t"), tribunal}});
}

bool TribunalPermitidoSetor(db::Database& db, const QString& setor, const QString& tribunal)
{
    if (tribunal.trimmed().isEmpty()) return false;
    const db::Params p{{QStringLiteral("setor"), setor}, {QStringLiteral("tribunal"), tribunal}};
    if (!existe(db, QStringLiteral("SELECT 1 FROM Rirod_Tribunais_Setor WHERE Cod_Setor = :setor"), p)) return true;
    return existe(db, QStringLiteral("SELECT 1 FROM Rirod_Tribunais_Setor WHERE Cod_Setor = :setor AND Cod_Tribunal = :tribunal"),
                  p);
}

} // namespace lavrix::core
