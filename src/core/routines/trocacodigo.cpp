#include "core/routines/trocacodigo.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/routines/log.h"
#include "core/routines/verificacoes.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

#include <QHash>

namespace lavrix::core {

namespace {

QHash<QString, ServicoTroca>& servicos()
{
    static QHash<QString, ServicoTroca> s;
    return s;
}

QHash<QString, ServicoTrocaComposto>& servicosCompostos()
{
    static QHash<QString, ServicoTrocaComposto> s;
    return s;
}

QString chave(const QString& procedimento) { return procedimento.trimmed().toLower(); }

db::DbError recusa(const QString& texto)
{
    return db::DbError(db::ErrorKind::UndefinedObject, QString(), texto);
}

} // namespace

void RegistraServicoTroca(const QString& procedimento, ServicoTroca servico)
{
    servicos().insert(chave(procedimento), std::move(servico));
}

bool ServicoTrocaRegistrado(const QString& procedimento) { return bool(servicos().value(chave(procedimento))); }

bool ExecutaServicoTroca(db::Database& db, const QString& procedimento, const QString& antigo, const QString& novo,
                         int flagTabela)
{
    const ServicoTroca servico = servicos().value(chave(procedimento));
    if (!servico) return false;
    servico(db, antigo, novo, flagTabela);
    return true;
}

void RegistraServicoTrocaComposto(const QString& procedimento, ServicoTrocaComposto servico)
{
    servicosCompostos().insert(chave(procedimento), std::move(servico));
}

bool ServicoTrocaCompostoRegistrado(const QString& procedimento)
{
    return bool(servicosCompostos().value(chave(procedimento)));
}

bool ExecutaServicoTrocaComposto(db::Database& db, const QString& procedimento, const QString& antigo,
                                 const QString& novo, const QString& dono)
{
    const ServicoTrocaComposto servico = servicosCompostos().value(chave(procedimento));
    if (!servico) return false;
    servico(db, antigo, novo, dono);
    return true;
}

QList<ColunaVinculada> ColunasVinculadas(db::Database& db, const QString& tabela, const QString& campo)
{
    QList<ColunaVinculada> out;
    db::Query q = db.query(QStringLiteral("SELECT TabelaFilha, CampoFilho, CampoDono FROM Rirod_LinksRel "
                                          "WHERE lower(TabelaMestre) = lower(:t) AND lower(CampoMestre) = lower(:c) "
                                          "ORDER BY Id"),
                           {{QStringLiteral("t"), tabela}, {QStringLiteral("c"), campo}});
    q.exec();
    while (q.next())
        out.append({q.text(QStringLiteral("TabelaFilha")).trimmed(), q.text(QStringLiteral("CampoFilho")).trimmed(),
                    q.text(QStringLiteral("CampoDono")).trimmed()});
    return out;
}

namespace {

// The registries a record-security rule names by kind of subject
// (Rirod_Seguranca.tipo_acesso): cost sector 3, lawyer group 4, unit 5. A
// rename of one carries the rules naming it (reg_tipo_acesso) along, in the
// rename's transaction: a link Rirod_LinksRel cannot state, since the
// column's meaning depends on tipo_acesso.
struct SujeitoSeguranca {
    const char* tabela;
    const char* campo;
    int tipoAcesso;
};
constexpr SujeitoSeguranca kSujeitosSeguranca[] = {
    {"Rirod_Setor", "Codigo", 3},
    {"Rirod_GrupoAdvogado", "Codigo", 4},
    {"Rirod_Unidade", "Codigo", 5},
};

int renomeiaRegrasSeguranca(db::Database& db, const QString& tabela, const QString& campo, const QVariant& antigo,
                            const QVariant& novo)
{
    for (const SujeitoSeguranca& s : kSujeitosSeguranca) {
        if (tabela.compare(QLatin1String(s.tabela), Qt::CaseInsensitive) != 0 ||
            campo.compare(QLatin1String(s.campo), Qt::CaseInsensitive) != 0)
            continue;
        if (!db.tableExists(QStringLiteral("Rirod_Seguranca"))) return 0;
        return db.exec(QStringLiteral("UPDATE Rirod_Seguranca SET reg_tipo_acesso = :novo "
                                      "WHERE tipo_acesso = :tipo AND reg_tipo_acesso = :antigo"),
                       {{QStringLiteral("novo"), novo}, {QStringLiteral("tipo"), s.tipoAcesso},
                        {QStringLiteral("antigo"), antigo}});
    }
    return 0;
}

} // namespace

int RenomeiaReferencias(db::Database& db, const QString& tabela, const QString& campo, const QVariant& antigo,
                        const QVariant& novo, const QString& dono)
{
    // Every listed column is checked before the first change.
    QList<ColunaVinculada> colunas;
    const QList<ColunaVinculada> listadas = ColunasVinculadas(db, tabela, campo);
    for (const ColunaVinculada& c : listadas) {
        if (!db::isIdentifier(c.tabela) || !db::isIdentifier(c.campo) || (!c.dono.isEmpty() && !db::isIdentifier(c.dono)))
            throw recusa(QStringLiteral("Rirod_LinksRel: nome inválido \"%1.%2\"").arg(c.tabela, c.campo));
        if (!db.tableExists(c.tabela)) continue; // its subsystem has not created it yet
        for (const QString& coluna : {c.campo, c.dono})
            if (!coluna.isEmpty() && !db.columnExists(c.tabela, coluna))
                throw recusa(QStringLiteral("Rirod_LinksRel: a coluna %1 não existe na tabela %2").arg(coluna, c.tabela));
        colunas.append(c);
    }
    int alteradas = 0;
    db::Transaction t(db);
    for (const ColunaVinculada& c : colunas) {
        if (c.dono.isEmpty())
            alteradas += db.exec(QStringLiteral("UPDATE %1 SET %2 = :novo WHERE %2 = :antigo").arg(c.tabela, c.campo),
                                 {{QStringLiteral("novo"), novo}, {QStringLiteral("antigo"), antigo}});
        else
            alteradas += db.exec(QStringLiteral("UPDATE %1 SET %2 = :novo WHERE %2 = :antigo AND %3 = :dono")
                                     .arg(c.tabela, c.campo, c.dono),
                                 {{QStringLiteral("novo"), novo}, {QStringLiteral("antigo"), antigo}, {QStringLiteral("dono"), dono}});
    }
    alteradas += renomeiaRegrasSeguranca(db, tabela, campo, antigo, novo);
    t.commit();
    return alteradas;
}

void RenomeiaCodigoRegistro(db::Database& db, const QString& tabela, const QString& campo, const QString& antigo,
                            const QString& novo, int flagTabela)
{
    if (!db::isIdentifier(tabela) || !db::isIdentifier(campo))
        throw recusa(QStringLiteral("Nome inválido \"%1.%2\"").arg(tabela, campo));
    QString codigo = novo;
    while (codigo.endsWith(QLatin1Char(' '))) codigo.chop(1);
    if (codigo.isEmpty())
        throw db::DbError(db::ErrorKind::CheckViolation, QString(), QStringLiteral("O novo código está vazio."));
    db::Transaction t(db);
    if (flagTabela == 1)
        db.exec(QStringLiteral("UPDATE %1 SET %2 = :novo WHERE %2 = :antigo").arg(tabela, campo),
                {{QStringLiteral("novo"), codigo}, {QStringLiteral("antigo"), antigo}});
    RenomeiaReferencias(db, tabela, campo, antigo, codigo);
    t.commit();
}

RegraTroca RegraTrocaCodigo(const QString& procedimento)
{
    struct Linha {
        const char* procedimento;
        const char* tabela;
        const char* campo;
        int flag;
    };
    static const Linha tabela[] = {
        {"SP_Rirod_troca_Codigo_Setor", "Rirod_Setor", "Codigo", 1},
        {"SP_Rirod_troca_Codigo_Moviment", "Rirod_CodMov", "Codigo", 1},
        {"SP_Rirod_troca_Codigo_Advogado", "Rirod_Advogado", "Codigo", 1},
        {"SP_Rirod_troca_Codigo_TFichat", "Rirod_Codigo", "Codigo", 0},
        {"SP_Rirod_Troca_Codigo_TipoDebite", "Rirod_TipoDebite", "Codigo", 1},
        {"SP_Rirod_troca_Codigo_Cliente", "Rirod_CliFor", "Codigo", 1},
        {"SP_Rirod_troca_Codigo_TipoP", "Rirod_TipoP", "Codigo", 0},
        {"SP_Rirod_troca_Codigo_lanc", "Rirod_TipoLan", "Codigo", 0},
        {"SP_Rirod_troca_Codigo_Banco", "Rirod_Banco", "Codigo", 0},
        {"SP_Rirod_troca_Codigo_TipoD", "Rirod_TipoDema", "Codigo", 0},
        {"SP_Rirod_troca_Codigo_Decisao", "Rirod_Decisoes", "Codigo", 0},
        {"SP_Rirod_troca_Codigo_FaseP", "Rirod_FaseP", "Codigo", 0},
        {"SP_Rirod_troca_Codigo_Objetos", "Rirod_Objetos", "Codigo", 1},
        {"SP_Rirod_troca_Codigo_psucesso", "Rirod_P_Sucesso", "Codigo", 0},
        {"SP_Rirod_Troca_Codigo_GrupoCLiente", "Rirod_GrupoCliente", "Codigo", 0},
        {"SP_Rirod_Troca_GrupoAdvogados", "Rirod_GrupoAdvogado", "Codigo", 0},
        {"SP_Rirod_Troca_Codigo_GrupoFinanceiro", "rirod_grupofinanceiro", "codigo_grupofinanceiro", 1},
        {"SP_Rirod_troca_Codigo_Tribunais", "Rirod_Tribunais", "Codigo", 1},
        {"SP_Rirod_TrocaCodigoTipoDocumento", "Rirod_TipoDoc", "Codigo", 1},
    };
    const QString nome = chave(procedimento);
    for (const Linha& l : tabela)
        if (chave(QString::fromLatin1(l.procedimento)) == nome)
            return {QString::fromLatin1(l.tabela), QString::fromLatin1(l.campo), l.flag};
    return {};
}

bool ConfirmaTrocaCodigo(db::Database& db, const QString& procedimento, const QString& novo, bool textoSimples)
{
    const RegraTroca regra = RegraTrocaCodigo(procedimento);
    if (!regra.tabela.isEmpty() && db.tableExists(regra.tabela)) {
        // The registries' codes were compared without regard to letter case
        // (as text: some registries number their codes).
        const int existentes =
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE lower(CAST(%2 AS VARCHAR(255))) = lower(:novo)")
                          .arg(regra.tabela, regra.campo),
                      {{QStringLiteral("novo"), novo}})
                .toInt();
        if (existentes > 0) {
            ui::warning(QStringLiteral("Não foi possível alterar o código !\nVerifique se o novo código já existe no cadastro."));
            return false;
        }
    }
    if (!ServicoTrocaRegistrado(procedimento)) {
        ui::information(QStringLiteral("Esta função não está disponível nesta versão do Lavrix."));
        return false;
    }
    if (VerificaAcesso(access::TrocaCodigoPergunta, false)) {
        const QString pergunta =
            textoSimples
                ? QStringLiteral("Deseja realmente trocar o código?\nCaso deseje, a troca será realizada em toda a Base de dados.")
                : QStringLiteral("Trocar o código em toda a Base de dados?\n\n Informando SIM (aconselhável), o novo código "
                                 "será reconhecido em todo o sistema.\n Informando NÃO, poderá haver perda de vínculo do "
                                 "código e algumas informações não serão localizadas.\n Clique em NÃO apenas se tiver "
                                 "certeza da sua intenção.");
        if (!Confirma(pergunta)) return false;
    }
    return true;
}

void AvisaTrocaCodigoRealizada()
{
    ui::information(QStringLiteral("A alteração foi realizada, talvez seja necessário atualizar os arquivos na tela "
                                   "principal, para que seja replicado a alteração em todo sistema.\nSe a tela de "
                                   "pastas estiver aberta, clique no botão atualizar arquivos."));
}

bool TrocaCodigo(db::Database& db, const QString& procedimento, const QString& antigo, const QString& novo,
                 bool textoSimples)
{
    if (!ConfirmaTrocaCodigo(db, procedimento, novo, textoSimples)) return false;
    const RegraTroca regra = RegraTrocaCodigo(procedimento);
    try {
        ExecutaServicoTroca(db, procedimento, antigo, novo, regra.flagTabela);
    } catch (const std::exception& e) {
        GravaLog(QString(), QString(),
                 QStringLiteral("[TrocaCodigo] %1 (%2 -> %3): %4").arg(procedimento, antigo, novo, ui::exceptionText(e)));
        ui::error(QStringLiteral("Houve um erro ao atualizar os lançamentos já existentes na base de dados. "
                                 "A operação está sendo cancelada."));
        return false;
    }
    AvisaTrocaCodigoRealizada();
    return true;
}

bool TrocaCodigo(const QString& procedimento, const QString& antigo, const QString& novo, bool textoSimples)
{
    return TrocaCodigo(database(), procedimento, antigo, novo, textoSimples);
}

bool TrocaCodigoComposto(db::Database& db, const QString& procedimento, const QString& antigo, const QString& novo,
                         const QString& dono)
{
    if (!ServicoTrocaCompostoRegistrado(procedimento)) {
        ui::information(QStringLiteral("Esta função não está disponível nesta versão do Lavrix."));
        return false;
    }
    if (VerificaAcesso(access::TrocaCodigoPergunta, false)
        && !Confirma(QStringLiteral("Trocar o código  em toda a Base de dados?")))
        return true;
    try {
        ExecutaServicoTrocaComposto(db, procedimento, antigo, novo, dono);
    } catch (const std::exception& e) {
        GravaLog(QString(), QString(),
                 QStringLiteral("[TrocaCodigoComposto] %1 (%2 -> %3, %4): %5")
                     .arg(procedimento, antigo, novo, dono, ui::exceptionText(e)));
        ui::error(QStringLiteral("Houve um erro ao atualizar os lançamentos ja existentes na base de dados. "
                                 "A operação esta sendo cancelada"));
        return false;
    }
    return true;
}

bool TrocaCodigoComposto(const QString& procedimento, const QString& antigo, const QString& novo, const QString& dono)
{
    return TrocaCodigoComposto(database(), procedimento, antigo, novo, dono);
}

std::optional<QString> TrocaCodigoCadastro(db::Database& db, const TrocaCodigoTela& tela, const QString& antigo)
{
    const std::optional<QString> digitado =
        ui::prompts().input(QStringLiteral("Troca de código"), QStringLiteral("Novo Código"), QString());
    if (!digitado) return std::nullopt;
    if (digitado->size() > tela.tamanho) {
        ui::warning(QStringLiteral("O tamanho máximo do código é de %1 caracteres!").arg(tela.tamanho));
        return std::nullopt;
    }
    const QString novo = digitado->trimmed();
    if (novo.isEmpty()) return std::nullopt;
    const QString duplicado = tela.duplicadoSemCaixa ? QStringLiteral("SELECT COUNT(*) FROM %1 WHERE lower(Codigo) = lower(:c)")
                                                     : QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Codigo = :c");
    if (db.scalar(duplicado.arg(tela.tabela), {{QStringLiteral("c"), novo}}).toLongLong() > 0) {
        ui::warning(QStringLiteral("Código já cadastrado!"));
        return std::nullopt;
    }
    if (!ui::confirm(QStringLiteral("Deseja realmente trocar o código de  ") + antigo + QStringLiteral(" para ") + novo,
                     QStringLiteral("** TROCA DE CÓDIGO **"), ui::PromptKind::Warning,
                     tela.confirmaNao ? ui::Answer::No : ui::Answer::Yes))
        return std::nullopt;
    try {
        if (!TrocaCodigo(db, tela.procedimento, antigo, novo, tela.textoSimples)) {
            ui::error(QStringLiteral("Erro ao trocar código."));
            return std::nullopt;
        }
    } catch (const std::exception& e) {
        ui::error(QStringLiteral("Erro ao trocar código.\n") + ui::exceptionText(e));
        return std::nullopt;
    }
    return novo;
}

} // namespace lavrix::core
