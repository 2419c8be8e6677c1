/*
 * Checks a contract before its save, writes it with its audit rows and prepares the deadline
 * requests for its end. VerificaGravacaoContrato comes first and also tidies g.contrato in place,
 * so GravaContrato must receive that same object. GravaContrato works on a copy inside one
 * transaction, letting the registered "Por Meses" roll-over alter it before it is written, and
 * hands the result back in `gravado`. PrazosContrato only builds requests from a contract and the
 * earlier end date and responsible; it writes nothing.
 */
#include "contracts/rules/gravacaocontrato.h"
#include "contracts/rules/ajustecontratos.h"
#include "platform/text/texthelpers.h"

#include "core/audit/audit.h"
#include "core/routines/datas.h"

#include <array>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

// The hook lives in a function-local static, built on the first call, so it can be registered at
// any point of start-up. Until defineRolagemPorMeses sets it, it is empty and GravaContrato skips
// the roll-over.
RolagemPorMeses& rolagem()
{
    static RolagemPorMeses r;
    return r;
}

FalhaContrato falha(int regra, const QString& mensagem, ui::PromptKind tipo = ui::PromptKind::Warning,
                    const QString& campo = {})
{
    return FalhaContrato{regra, mensagem, tipo, campo};
}

// Pointers to members let a single loop apply the same checks to each billing date of a Contrato.
// A new date needs only a row in the table below, with the array's size raised.
struct DataFaturamento {
    bool Contrato::*usa;
    TipoData Contrato::*tipo;
    int Contrato::*dia;
    const char* semTipo;
    const char* semDia;
};

// The five billing dates: general, expenses, time sheets, fixed billing, processes.
const std::array<DataFaturamento, 5>& datasFaturamento()
{
    static const std::array<DataFaturamento, 5> d{{
        {&Contrato::usaDataFatGeral, &Contrato::tipoDataFatGeral, &Contrato::dataFatGeral,
         "É necessário informar se a data geral para faturamento será em dias úteis ou em um dia fixo do mês.",
         "É necessário informar um dia do mês na data geral para faturamento. Deve estar na faixa de 1 a 31."},
        {&Contrato::usaDataFatDeb, &Contrato::tipoDataFatDeb, &Contrato::dataFatDeb,
         "É necessário informar se a data para faturamento de debites será em dias úteis ou em um dia fixo do mês.",
         "É necessário informar um dia do mês na data para faturamento de debites. Deve estar na faixa de 1 a 31."},
        {&Contrato::usaDataFatFT, &Contrato::tipoDataFatFT, &Contrato::dataFatFT,
         "É necessário informar se a data para faturamento de ficha tempo será em dias úteis ou em um dia fixo do mês.",
         "É necessário informar um dia do mês na data para faturamento de ficha tempo. Deve estar na faixa de 1 a 31."},
        {&Contrato::usaDataFatFixo, &Contrato::tipoDataFatFixo, &Contrato::dataFatFixo,
         "É necessário informar se a data para impressão do faturamento fixo será em dias úteis ou em um dia fixo do mês.",
         "É necessário informar um dia do mês na data de impressão de faturamento fixo. Deve estar na faixa de 1 a 31."},
        {&Contrato::usaDataFatProc, &Contrato::tipoDataFatProc, &Contrato::dataFatProc,
         "É necessário informar se a data para faturamento de processos será em dias úteis ou em um dia fixo do mês.",
         "É necessário informar um dia do mês na data para faturamento de processos. Deve estar na faixa de 1 a 31."},
    }};
    return d;
}

const QString& semMoeda()
{
    static const QString m = s("É necessário informar a moeda ao qual o contrato irá trabalhar.");
    return m;
}

bool verificaData(const GravacaoContrato& g, const char* rotulo, const QDate& valor, const QDate& antigo)
{
    // An unchanged date passes on an edit, so an old contract can be saved again without being
    // questioned about it. A new contract may leave the date blank, but clearing one on an edit
    // goes on to the check.
    if (!g.inserindo && valor == antigo) return true;
    if (g.inserindo && !valor.isValid()) return true;
    // When the caller supplies its own check, it replaces the core one entirely.
    if (g.verificaDataPassada) return g.verificaDataPassada(s(rotulo), valor, antigo);
    core::CampoData campo;
    campo.rotulo = s(rotulo);
    // A missing date is passed as a null QVariant, not as an invalid QDate inside one.
    campo.valor = valor.isValid() ? QVariant(valor) : QVariant();
    campo.valorAntigo = antigo.isValid() ? QVariant(antigo) : QVariant();
    campo.inserindo = g.inserindo;
    return core::VerificaDataPassadaCampo(campo, true, true, true);
}

} // namespace

const QString& mensagemAditivoInvalido()
{
    static const QString m =
        s("Atenção! A data inicial do aditivo não pode ser maior que a data final, verifique.");
    return m;
}

bool DataAditivoInvalida(const Contrato& c)
{
    // The period is wrong only when both dates are present and the start is later; a one-day
    // amendment or an open end passes.
    return c.dtIniAditivo.isValid() && c.dtFimAditivo.isValid() && c.dtIniAditivo > c.dtFimAditivo;
}

// Answers the first failure, with its rule number and, where there is one, the field concerned.
// The order of the checks therefore decides which message the user sees. `g` is changed on the
// way: the number is trimmed, and horasCap becomes 0 for limit kinds that cannot be counted by
// value.
std::optional<FalhaContrato> VerificaGravacaoContrato(db::Database& db, GravacaoContrato& g)
{
    Contrato& c = g.contrato;
    c.numero = c.numero.trimmed();
    if (c.numero.isEmpty()) return falha(1, s("Número do contrato em branco !"), ui::PromptKind::Warning, s("Numero"));
    // Asked only for a new contract, since one being edited would find its own number.
    if (g.inserindo && dados::existeContrato(db, c.numero))
        return falha(2, s("Número de contrato já cadastrado!"), ui::PromptKind::Warning, s("Numero"));
    if (c.cliente.trimmed().isEmpty())
        return falha(3, s("Favor informar o cliente do contrato."), ui::PromptKind::Warning, s("Cliente"));
    // A refused date returns rule 4 without text; the field name alone tells which date it was.
    if (!verificaData(g, "Início", c.dtInicio, g.anterior.dtInicio)) return falha(4, {}, {}, s("Dt_Inicio"));
    if (!verificaData(g, "Ass. Original", c.dtAssinatura, g.anterior.dtAssinatura))
        return falha(4, {}, {}, s("Dt_Assinatura"));
    // The unit is required only if the installation has this rule and the parameter is "1";
    // elsewhere the parameter is not even read.
    if (TemAjusteContratos(g.instalacao, DiferencaContratos::UnidadeObrigatoriaContrato) && dados::parametro(db, s("obriga_unidade")).trimmed() == s("1") &&
        c.unidade.trimmed().isEmpty())
        return falha(5, s("\"Unidade\" é obrigatória."), ui::PromptKind::Warning, s("Unidade"));
    if (c.prConta.trimmed().isEmpty() && dados::clienteExigeConta(db, c.cliente))
        return falha(6, s("E necessario preencher a conta/identificador do cliente"), ui::PromptKind::Error,
                     s("PRConta"));
    for (const DataFaturamento& d : datasFaturamento()) {
        // A billing date that is switched off is not checked, whatever its type and day hold.
        if (!(c.*d.usa)) continue;
        const TipoData tipo = c.*d.tipo;
        // The type must be present and be 0 or 1. The day's range of 1 to 31 then applies to both
        // kinds.
        if (!tipo || (*tipo != 0 && *tipo != 1)) return falha(7, s(d.semTipo));
        const int dia = c.*d.dia;
        if (dia < 1 || dia > 31) return falha(7, s(d.semDia));
    }
    if (c.moeda.trimmed().isEmpty()) return falha(8, semMoeda(), ui::PromptKind::Warning, s("Moeda"));
    // The check of required fields is optional; when it refuses, rule 9 returns without text.
    if (g.camposObrigatorios && !g.camposObrigatorios()) return falha(9, {});
    if (DataAditivoInvalida(c)) return falha(10, mensagemAditivoInvalido(), ui::PromptKind::Warning, s("Dt_Ini_Aditivo"));
    // Only these limit kinds can be counted by value.
    if (!(c.limiteFt == 1 || c.limiteFt == 2 || c.limiteFt == 3 || c.limiteFt == 5 || c.limiteFt == 6)) c.horasCap = 0;
    if (c.moeda.trimmed().isEmpty()) return falha(13, semMoeda(), ui::PromptKind::Warning, s("Moeda"));
    return std::nullopt;
}

void defineRolagemPorMeses(RolagemPorMeses r) { rolagem() = std::move(r); }

ResultadoGravacao GravaContrato(db::Database& db, const GravacaoContrato& g, const Contrato& mostrado,
                                const QString& usuario)
{
    ResultadoGravacao r;
    // The roll-over may change hours and dates, so it gets this copy; the caller's `g` keeps what
    // was entered.
    Contrato c = g.contrato;
    try {
        db::Transaction t(db);
        if (c.master) {
            // A master contract is refused if the client has another master in force. The check
            // runs inside the transaction and returns before anything is written.
            const QString outro = dados::outroMasterEmVigencia(db, c.cliente, c.numero, true);
            if (!outro.isEmpty()) {
                r.falha = falha(14,
                                s("o contrato número ") + outro +
                                    s(" já é o MASTER para este cliente. Não é permitido 2 contratos Master em "
                                      "vigência para o memso cliente."),
                                ui::PromptKind::Error, s("Master"));
                return r;
            }
        }
        // Must precede gravaContrato, which stores the fields the roll-over has just changed.
        // `mostrado` supplies the window as it was shown, for comparison.
        if (c.limiteFt == 8 && rolagem()) r.mensagemRolagem = rolagem()(db, c, mostrado);
        dados::gravaContrato(db, c, g.inserindo);
        core::GravaSegNaConexao(db, usuario, s("TContrato"), g.inserindo ? s("Inserir") : s("Gravar"), c.numero, {},
                                c.cliente);
        // A change of status on an existing contract gets a second audit row, with the old and new
        // captions in capitals around " >> ".
        if (!g.inserindo && c.status != g.anterior.status)
            core::GravaSegNaConexao(db, usuario, s("TContrato"), s("Alterar"), c.numero, s("Status"), c.cliente, {},
                                    s("Status: ") + statusExt(g.anterior.status).toUpper() + s(" >> ") +
                                        statusExt(c.status).toUpper());
        t.commit();
    } catch (const std::exception& e) {
        // Rule 0 marks an error raised during the save, as opposed to a numbered check.
        r.falha = falha(0, QString::fromUtf8(e.what()), ui::PromptKind::Error);
        // The roll-over's message would announce a change that was not saved.
        r.mensagemRolagem.clear();
        return r;
    }
    r.gravado = c;
    return r;
}

std::vector<core::PedidoPrazo> PrazosContrato(const Contrato& c, const OpcoesPrazoContrato& o)
{
    std::vector<core::PedidoPrazo> l;
    // Nothing is requested unless the end date or the responsible changed, so saving other fields
    // does not repeat the deadlines.
    if (c.dtFim == o.dtFimAntigo && c.responsavel == o.responsavelAntigo) return l;
    if (!c.dtFim.isValid()) return l;
    core::PedidoPrazo p;
    p.pasta = c.numero;
    p.codMov = o.codMov;
    p.advogadoOr = c.responsavel;
    p.advogado = c.responsavel;
    // The copy is dropped when it would go to the responsible, who already receives the deadline.
    p.advogadoCopia = !o.comCopia.isEmpty() && o.comCopia != c.responsavel ? o.comCopia : QString();
    p.dataPrazo = c.dtFim.startOfDay();
    p.substitui = true;
    p.obs = s("O Contrato Numero ") + c.numero + s(" do Cliente ") + o.clienteExt + s(" esta Vencendo em 3 dias.");
    l.push_back(p);
    // With a notice period a second request is added, that many days before the end: an end on
    // 31/12/2025 with renPrazo 30 gives 01/12/2025. It copies the first and changes only
    // `substitui`, the date and the text.
    if (c.renPrazo > 0) {
        core::PedidoPrazo r = p;
        r.substitui = false;
        r.dataPrazo = c.dtFim.addDays(-c.renPrazo).startOfDay();
        r.obs = s("ATENCAO - Iniciar Renegociacao ou rescisao do contrato Numero ") + c.numero + s(" do ") +
                c.tipoCli + s(" ") + o.clienteExt;
        l.push_back(r);
    }
    return l;
}

QString codMovPrazoContrato(db::Database& db)
{
    const QString liga = dados::parametro(db, s("Contrato_MovPrazo")).trimmed();
    // The switch accepts "1", "true" in any case, or a capital "T". If it is off, or on with a
    // blank code, the result is the fixed "999", so the caller always gets a code.
    if (liga == s("1") || liga.compare(s("true"), Qt::CaseInsensitive) == 0 || liga == s("T")) {
        const QString cod = dados::parametro(db, s("Contrato_TipoMovPrazo")).trimmed();
        if (!cod.isEmpty()) return cod;
    }
    return s("999");
}

} // namespace lavrix::contracts
