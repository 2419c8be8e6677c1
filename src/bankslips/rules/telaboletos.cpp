/*
 * Turns the slip screen's fields into stored slips, and gives the texts and field checks the
 * screen needs before that. InserirBoletoGerenciador reads the account's bank configuration once,
 * chooses a case by origin and print-all flag, and passes each slip to umBoleto, which numbers,
 * stores and links it in a transaction of its own. A slip that fails therefore leaves the ones
 * before it in place, and its text, if it has one, comes back as a notice. The one value that
 * outlives a call is the last number given out by the button, which NossoNumeroDoBotao writes and
 * UltimoNossoNumero reads.
 */
#include "bankslips/rules/telaboletos.h"

#include "bankslips/data/boletodados.h"
#include "bankslips/rules/ajusteboletos.h"
#include "bankslips/rules/deveresboleto.h"
#include "core/routines/contadores.h"
#include "core/routines/datas.h"
#include "core/routines/texto.h"
#include "platform/text/texthelpers.h"

namespace lavrix::bankslips {

namespace regrastelaboletos {
using text::s;

// The last number the button handed out: it belongs to the program run.
QString& ultimoDoBotao()
{
    // Empty until the button first gets a number. Returned by reference so NossoNumeroDoBotao can
    // assign to it; every open slip screen shares the same value.
    static QString ultimo;
    return ultimo;
}

bool contemPontuacao(const QString& t)
{
    // One mark is enough: a partly punctuated "12.345" counts as punctuated, and CNPJDaUnidade
    // then leaves it as it is.
    return t.contains(QLatin1Char('.')) || t.contains(QLatin1Char('/')) || t.contains(QLatin1Char('-'));
}

Titulo tituloDe(db::Database& db, const CamposBoleto& c, const ContaBoleto& conta, const QString& nossoNumero,
                const QDateTime& agora, bool numeroJunto)
{
    Titulo t;
    t.vencimento = c.vencimento;
    // Both dates come from the caller's single "agora", so all slips of one call carry the same
    // day even if the batch runs past midnight.
    t.dataDocumento = agora.date();
    t.dataProcessamento = agora.date();
    t.numeroDocumento = c.numeroTitulo;
    t.especie = RetornaEspecieDocBanco(db, c.conta);
    // Blanks and case are ignored, so " s " is accepted as yes; any other text, an empty one
    // included, means no.
    t.aceite = c.aceite.trimmed().compare(s("S"), Qt::CaseInsensitive) == 0;
    t.carteira = c.carteira;
    t.nossoNumero = nossoNumero;
    t.valorDocumento = c.valor.rounded(2);
    t.modoJuros = ModoJurosDoCodigo(conta.codigoMora);
    // The names don't line up here: the screen's abatimentos become the title's discount and its
    // deducoes the title's abatement. Follow this mapping when adding a value, not the likeness of
    // the names.
    t.valorDesconto = c.abatimentos.rounded(2);
    t.valorAbatimento = c.deducoes.rounded(2);
    t.outrosCreditos = c.acrescimos.rounded(2);
    const PagadorBoleto& p = c.pagador;
    t.sacado.nome = p.nome;
    t.sacado.cpfCnpj = core::ApenasNumeros(p.codigo);
    t.sacado.tipo = TipoSacadoDe(t.sacado.cpfCnpj);
    t.sacado.endereco.logradouro = p.endereco;
    t.sacado.endereco.bairro = p.bairro;
    t.sacado.endereco.cidade = p.cidade;
    t.sacado.endereco.uf = p.uf;
    t.sacado.endereco.cep = core::ApenasNumeros(p.cep);
    // The print-all cases put number and complement in one field: "120" and "Sala 3" give "120 -
    // Sala 3". The separator is added even when the complement is empty. A single slip keeps the
    // two apart.
    if (numeroJunto) {
        t.sacado.endereco.numero = p.numero + s(" - ") + p.complemento;
    } else {
        t.sacado.endereco.numero = p.numero;
        t.sacado.endereco.complemento = p.complemento;
    }
    t.localPagamento = c.localPagamento;
    // For bank 422 the typed instructions are ignored and two lines are computed from the already
    // rounded value. For the others each typed line becomes one message, and empty instructions
    // set none.
    if (conta.numeroBanco == QLatin1String("422"))
        t.mensagens = InstrucoesBanco422(conta.percentualMulta, conta.jurosDias, t.valorDocumento);
    else if (!c.instrucoes.isEmpty())
        t.mensagens = c.instrucoes.split(QLatin1Char('\n'));
    t.ocorrencia = OcorrenciaTitulo::Registro;
    return t;
}

// The links of one new slip by origin.
void associaBoletoGerenciadoCPR(db::Database& db, int boleto, const OrigemBoleto& o, const QString& numeroTitulo,
                                const QList<int>& cprsDoBoleto, const AmbienteEmissao& amb)
{
    // The origin decides how the receivables are found: by invoice for 4 and 41, by folder and
    // document for 5, and by the given identifiers otherwise. The first two ways never look at
    // cprsDoBoleto.
    switch (o.origem) {
    case 4:
    case 41:
        VinculaNFBoleto(db, boleto, o.numeroNota, amb.alteraVencimento, amb.agora);
        return;
    case 5: {
        const QList<int> cprs = CPRsDaPastaDocumento(db, o.pasta, numeroTitulo, o.todos ? QString() : o.cliente);
        for (int cpr : cprs) VinculaCPRBoleto(db, boleto, cpr, amb.alteraVencimento, amb.agora);
        return;
    }
    default:
        // The receivables are read again for their status. With origin 1 those at status 4 or
        // above are left unlinked; the other origins link whatever is listed.
        for (const CPRTelaBoleto& c : LeCPRsTelaBoleto(db, cprsDoBoleto))
            if (o.origem != 1 || c.status < 4) VinculaCPRBoleto(db, boleto, c.ident, amb.alteraVencimento, amb.agora);
        return;
    }
}

// One title stored as a slip with its nosso número and its links, in one
// transaction: a failure leaves nothing behind. The id, or the refusal.
Resultado<int> umBoleto(db::Database& db, const ConfiguracaoBoleto& config, const CamposBoleto& c, const OrigemBoleto& o,
                        const AmbienteEmissao& amb, const QString& cliente, const QList<int>& cprs, bool numeroJunto)
{
    // Opened before the counter is asked for, so the number drawn and the slip using it are kept
    // or dropped together. Each early return below leaves without the commit.
    db::Transaction t(db);
    const Resultado<QString> proximo = ProximoNossoNumero(db, c.conta);
    if (!proximo) return Resultado<int>::falha(proximo.erro());
    const Titulo titulo = tituloDe(db, c, config.conta, *proximo, amb.agora, numeroJunto);
    // A counter longer than the bank's length is refused, never cut.
    const Resultado<NossoNumeroTitulo> nn = MontaNossoNumero(config, titulo);
    if (!nn) return Resultado<int>::falha(nn.erro());
    // A failure with an empty text makes the caller issue nothing for this slip and add no notice;
    // the failed insert below does the same.
    if (!ValidaCarteiraBradesco(config, {titulo})) return Resultado<int>::falha(QString());
    InsercaoBoleto i;
    i.deCPR = true;
    i.conta = c.conta;
    i.cliente = cliente;
    i.prConta = o.prConta;
    i.unidade = c.unidade;
    i.usuario = amb.usuario;
    i.perfil = amb.perfil;
    const std::optional<int> id = InsereBoletoGerenciador(db, config, titulo, i);
    if (!id) return Resultado<int>::falha(QString());
    // The title was stored with the plain counter. The digits built by MontaNossoNumero can only
    // be written now, because the update needs the id of the inserted slip.
    AtualizaNossoNumero(db, *id, nn->digitos);
    associaBoletoGerenciadoCPR(db, *id, o, c.numeroTitulo, cprs, amb);
    t.commit();
    return *id;
}
} // namespace regrastelaboletos

using regrastelaboletos::s;

QString LocalPagamentoDoBanco(const QString& numeroBanco)
{
    // The blanks around the number are dropped, but the rest must match exactly: "0341" finds no
    // text.
    const QString n = numeroBanco.trimmed();
    if (n == QLatin1String("409")) return s("Pagável em qualquer banco até o vencimento. Após, somente no Unibanco.");
    if (n == QLatin1String("341")) return s("Pagável em qualquer banco até o vencimento. Após, somente no Itaú.");
    if (n == QLatin1String("422")) return s("Pagável em qualquer Banco do Sistema de Compensação");
    return {};
}

QString AjustaLocalPagamento(const QString& perfil, const QString& nomeBanco, const QString& atual)
{
    // Under a profile that names the bank, the text in "atual" is replaced even when the user
    // typed it. A bank name "Banco X " ends the text with "somente no Banco X."; a blank name
    // falls back to the generic one.
    const QString generico = s("Pagável em qualquer banco até a data do vencimento.");
    if (TemAjusteBoletos(perfil, DiferencaBoletos::LocalPagamentoComBanco))
        return nomeBanco.trimmed().isEmpty()
                   ? generico
                   : s("Pagável em qualquer banco até a data do vencimento. Após, somente no ") + nomeBanco.trimmed() + s(".");
    return atual.trimmed().isEmpty() ? generico : atual;
}

QString InstrucoesDaConta(const QString& mensagem, const QString& nota, const QString& nfse)
{
    // Each marker is replaced wherever it stands, in this exact case, and an empty value simply
    // removes it. The second pass also runs over the text that "nota" has just put in.
    QString r = mensagem;
    r.replace(s("%NOTA%"), nota);
    r.replace(s("%NFSE%"), nfse);
    return r;
}

QStringList InstrucoesBanco422(Currency percentualMulta, Currency jurosDias, Currency valor)
{
    // Both rates are percentages of the value. A fine of 2 on 150,00 gives 2 * 150 / 100 = 3,00,
    // printed as "2,00%(3,00)"; daily interest of 0,033 on 1000,00 gives 0,33.
    const Currency multa = (percentualMulta * valor / 100).rounded(2);
    const Currency juros = (jurosDias * valor / 100).rounded(2);
    return {s("Após o vencimento cobrar multa de ") + percentualMulta.rounded(2).toBr(2) + s("%(") + multa.toBr(2) + s(")"),
            s("Após o vencimento cobrar juros de R$") + juros.toBr(2) + s(" ao dia.")};
}

QString CNPJDaUnidade(const QString& cnpj)
{
    if (regrastelaboletos::contemPontuacao(cnpj)) return cnpj;
    // Cuts by position without checking the length: "12345678000199" becomes "12.345.678/0001-99".
    // Past the end the pieces are empty and the marks remain, so an empty value gives "../-".
    return cnpj.mid(0, 2) + s(".") + cnpj.mid(2, 3) + s(".") + cnpj.mid(5, 3) + s("/") + cnpj.mid(8, 4) + s("-") + cnpj.mid(12, 2);
}

// Stricter than the reading in tituloDe: a lower-case "s" is refused here, and so is an empty
// text.
bool AceiteValido(const QString& tecla) { return tecla == QLatin1String("S") || tecla == QLatin1String("N"); }

QString PerguntaNossoNumeroManual(const QString& ultimo, const QString& atual)
{
    // With nothing handed out in this run there is no number to compare with, so no question is
    // asked. The comparison is exact, and an added blank counts as a change.
    if (ultimo.isEmpty() || ultimo == atual) return {};
    return s("Atenção, o campo nosso número foi alterado manualmente ! \r"
             "Isto pode gerar erro na sequência numérica do boleto, caso você prossiga o sistema irá gerar uma auditoria desta "
             "decisão !\rDeseja continuar ?");
}

QString NossoNumeroDoBotao(db::Database& db, const QString& numeroBanco, const QString& carteira)
{
    const QString n = core::GeraNossoNumero(db, numeroBanco, carteira);
    // An empty result does not replace the kept number, so a failed attempt leaves the last real
    // one for the comparison.
    if (!n.isEmpty()) regrastelaboletos::ultimoDoBotao() = n;
    return n;
}

QString UltimoNossoNumero() { return regrastelaboletos::ultimoDoBotao(); }

void AssociarNossoNumero(db::Database& db, const QString& numeroBanco, const QString& nossoNumero, const OrigemBoleto& o,
                         const QString& numeroTitulo)
{
    db::Transaction t(db);
    GravaNossoNumeroConvenios(db, numeroBanco, nossoNumero);
    // Same choice by origin as the linking of managed slips, but here the listed receivables are
    // passed on whatever their status.
    switch (o.origem) {
    case 4:
    case 41: GravaNossoNumeroCPRsDaNota(db, o.numeroNota, nossoNumero); break;
    case 5: GravaNossoNumeroCPRsDaPasta(db, o.pasta, numeroTitulo, o.todos ? QString() : o.cliente, nossoNumero); break;
    default: GravaNossoNumeroCPRs(db, o.cprs, nossoNumero); break;
    }
    t.commit();
}

std::optional<RecusaCampo> VerificaCamposGerenciado(const QString& vencimento, const QString& numeroTitulo,
                                                    const QString& localPagamento)
{
    // An untouched mask counts as empty. The digit count comes before the date check, so a
    // two-digit year is refused: "01/02/24" has only 6 digits. The first failing field ends the
    // checks.
    if (vencimento == QLatin1String("  /  /    ") || vencimento.trimmed().isEmpty() ||
        core::ApenasNumeros(vencimento).size() < 8 || !core::DataValida(vencimento, false, true))
        return RecusaCampo{s("Data de vencimento inválida !"), s("mskDataVencimento")};
    if (numeroTitulo.trimmed().isEmpty())
        return RecusaCampo{s("Número do Documento/Título está em branco !"), s("edtNumeroTitulo")};
    if (localPagamento.trimmed().isEmpty()) return RecusaCampo{s("Local do Pagamento Inválido !"), s("edtLocalPagamento")};
    return std::nullopt;
}

std::optional<RecusaCampo> VerificaSacadoCedente(const QString& nomeSacado, const QString& docSacado, const QString& cedente,
                                                 const QString& cnpjCedente)
{
    // Only blank fields are refused; the document numbers are not checked for form or digits. The
    // first blank one gets the message.
    if (nomeSacado.trimmed().isEmpty()) return RecusaCampo{s("Favor digitar o nome do sacado !"), s("edtNomeSacado")};
    if (docSacado.trimmed().isEmpty()) return RecusaCampo{s("Favor digitar o CNPJ/CPF do sacado !"), s("edtCPFCNPJSacado")};
    if (cedente.trimmed().isEmpty()) return RecusaCampo{s("Favor digitar o nome do cedente !"), s("edtNomeCedente")};
    if (cnpjCedente.trimmed().isEmpty()) return RecusaCampo{s("Favor digitar o CNPJ/CPF do cedente !"), s("edtCNPJEmpresa")};
    return std::nullopt;
}

ResultadoEmissao InserirBoletoGerenciador(db::Database& db, const CamposBoleto& campos, const OrigemBoleto& o,
                                          const AmbienteEmissao& amb)
{
    ResultadoEmissao r;
    r.conta = campos.conta;
    const Resultado<ConfiguracaoBoleto> config =
        ConfiguraBoletoBanco(db, campos.conta, QString(), false, amb.empresa, amb.pastaPrograma);
    // Without a configuration no slip is tried, and the reason goes out as the refusal of the
    // whole issue instead of a notice.
    if (!config) {
        r.recusa = config.erro();
        return r;
    }
    const auto junta = [&r](const Resultado<int>& b) {
        if (b) r.boletos.append(*b);
        else if (!b.erro().isEmpty()) r.avisos.append(b.erro());
    };

    // One slip for the whole agreement. The payer is read again, by the tuition reading when
    // prConta is filled, and the screen's payer stays if none is found. No receivables are passed,
    // since origin 5 links by folder, and geraPdf stays false.
    if (o.origem == 5 && o.todos) {
        CamposBoleto c = campos;
        if (auto p = o.prConta.isEmpty() ? LePagadorCliente(db, campos.pagador.codigo, amb.razaoSocial)
                                         : LePagadorMensalidade(db, campos.pagador.codigo))
            c.pagador = *p;
        junta(regrastelaboletos::umBoleto(db, *config, c, o, amb, o.cliente, {}, true));
        return r;
    }
    if (o.origem == 1 && o.todos) {
        // One slip per receivable, each with its own transaction: a failure or a skipped row does
        // not stop the rest.
        for (const CPRTelaBoleto& cpr : LeCPRsTelaBoleto(db, o.cprs)) {
            if (cpr.boleto && *cpr.boleto > 0) {
                r.avisos.append(s("Não foi possível gerar o boleto da CPR ") + cpr.numdoc +
                                s(" pois a mesma já está associada a um boleto !"));
                continue;
            }
            if (cpr.status >= 4 && cpr.boleto) continue;
            CamposBoleto c = campos;
            // A client that isn't found leaves the payer empty; keeping the screen's payer would
            // put another client's name on the slip.
            if (auto p = LePagadorCliente(db, cpr.cliente, amb.razaoSocial)) c.pagador = *p;
            else c.pagador = {};
            c.numeroTitulo = cpr.numdoc;
            c.vencimento = cpr.vencimento;
            c.valor = cpr.valor.rounded(2);
            // The amounts typed on the screen don't belong to these receivables, so they are
            // zeroed and each slip takes its own value alone.
            c.acrescimos = c.abatimentos = c.deducoes = Currency();
            junta(regrastelaboletos::umBoleto(db, *config, c, o, amb, cpr.cliente, {cpr.ident}, true));
        }
        r.geraPdf = !r.boletos.isEmpty();
        return r;
    }
    if (o.todos) return r;  // another origin listing all: nothing is issued
    if (o.origem == 1 && !o.cprs.isEmpty()) {
        // Read from the database again, so a receivable settled after the screen was filled is
        // noticed. The first of the list answers for all of them.
        const QList<CPRTelaBoleto> atual = LeCPRsTelaBoleto(db, {o.cprs.first()});
        if (!atual.isEmpty() && atual.first().status == 4) {
            r.recusa = s("Conta está \"Baixada\" !\rNão é possível gerar um boleto de uma conta Baixada.");
            return r;
        }
    }
    junta(regrastelaboletos::umBoleto(db, *config, campos, o, amb, o.cliente, o.cprs, false));
    // With origin 41 the caller isn't asked for the single PDF, even though the slip was stored.
    r.geraPdf = !r.boletos.isEmpty() && o.origem != 41;
    return r;
}

} // namespace lavrix::bankslips
