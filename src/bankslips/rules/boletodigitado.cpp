#include "bankslips/rules/boletodigitado.h"

#include "bankslips/rules/ajusteboletos.h"
#include "bankslips/rules/codigobarrasboleto.h"
#include "core/routines/texto.h"
#include "platform/text/texthelpers.h"

namespace lavrix::bankslips {

namespace boletodigitado {
using text::s;

bool bancoDigitadoE(const QString& numeroBanco, const char* numero) { return numeroBanco.trimmed() == QLatin1String(numero); }

// The slip of one receivable or group: the base with its own payer,
// document, due date, value and number; the other amounts zero.
BoletoDigitado boletoDoPagador(db::Database& db, const BoletoDigitado& base, const QString& cliente, bool razaoSocial)
{
    BoletoDigitado b = base;
    b.nomeSacado.clear();
    b.cpfCnpjSacado.clear();
    b.logradouro.clear();
    b.bairro.clear();
    b.cep.clear();
    b.cidade.clear();
    b.uf.clear();
    if (const std::optional<PagadorBoleto> p = LePagadorCliente(db, cliente, razaoSocial)) {
        b.nomeSacado = p->nome;
        b.cpfCnpjSacado = p->codigo;
        b.logradouro = p->endereco + s(" ") + p->numero + s(" ") + p->complemento;
        b.bairro = p->bairro;
        b.cep = core::ApenasNumeros(p->cep);
        b.cidade = p->cidade;
        b.uf = p->uf;
    }
    b.abatimentos = Currency();
    b.deducoes = Currency();
    return b;
}

// A new number from the screen's button, stored at once on the slip's
// receivables; empty when the button gave none.
QString numeroNovoDaSerie(db::Database& db, const AmbienteSerieDigitada& amb, const QList<int>& cprs)
{
    const QString n = amb.novoNossoNumero ? amb.novoNossoNumero().trimmed() : QString();
    if (!n.isEmpty()) GravaNossoNumeroCPRs(db, cprs, n);
    return n;
}

// Prepares one slip of a series into it; false when the series stops.
bool acrescentaFicha(SerieDigitada& serie, const BoletoDigitado& b, const AmbienteSerieDigitada& amb)
{
    if (b.nossoNumero.isEmpty()) {
        serie.erro = s("O campo nosso número está em branco !");
        return false;
    }
    Resultado<FichaBoleto> f = PreparaFichaDigitada(*amb.bancos, b, amb.hoje);
    if (!f) {
        serie.erro = f.erro();
        return false;
    }
    serie.fichas.append(std::move(f.valor()));
    return true;
}
} // namespace boletodigitado

using boletodigitado::s;

QString AgenciaDigitada(const QString& numeroBanco, const QString& agencia, const QString& dv)
{
    if (boletodigitado::bancoDigitadoE(numeroBanco, "033")) return agencia.trimmed() + s("-") + dv.trimmed();
    return agencia.trimmed();
}

QString CarteiraDigitada(const QString& numeroBanco, const QString& carteira)
{
    const QString c = carteira.trimmed();
    if (boletodigitado::bancoDigitadoE(numeroBanco, "237") && c.size() == 1) return s("0") + c;
    return c;
}

QString UsoDoBancoDigitado(const QString& numeroBanco)
{
    return boletodigitado::bancoDigitadoE(numeroBanco, "409") ? s("CVT 7744-5") : QString();
}

QString MensagemBancoSemClasse(const QString& numeroBanco)
{
    return s("Classe não definida para o banco \"") + numeroBanco.trimmed() + s("\"");
}

FichaBoleto FichaDigitada(const BoletoDigitado& b, const QDate& hoje)
{
    FichaBoleto f;
    f.usoBanco = UsoDoBancoDigitado(b.numeroBanco);
    Cedente& c = f.cedente;
    c.agencia = AgenciaDigitada(b.numeroBanco, b.agencia, b.agenciaDv);
    c.nome = b.nomeCedente.trimmed();
    c.codigoCedente = b.codigoCedente.trimmed();
    c.conta = b.conta.trimmed();
    c.digitoConta = b.contaDv.trimmed().left(1);
    c.carteira = CarteiraDigitada(b.numeroBanco, b.carteira);
    c.convenio = b.convenio.trimmed();
    Titulo& t = f.titulo;
    t.localPagamento = b.localPagamento;
    t.dataDocumento = hoje;
    t.dataProcessamento = hoje;
    t.numeroDocumento = b.numeroTitulo.trimmed();
    t.vencimento = b.vencimento;
    t.valorDocumento = b.valor;
    t.valorDesconto = b.abatimentos + b.deducoes;
    if (!t.valorDesconto.isZero()) f.descontoImpresso = t.valorDesconto.rounded(2).toBr(2);
    t.mensagens = b.instrucoes;
    t.nossoNumero = b.nossoNumero.trimmed();
    t.carteira = c.carteira;
    t.sacado.nome = b.nomeSacado.trimmed();
    t.sacado.cpfCnpj = core::ApenasNumeros(b.cpfCnpjSacado);
    t.sacado.tipo = TipoSacadoDe(t.sacado.cpfCnpj);
    t.sacado.endereco.logradouro = b.logradouro.trimmed();
    t.sacado.endereco.bairro = b.bairro.trimmed();
    t.sacado.endereco.cep = core::ApenasNumeros(b.cep);
    t.sacado.endereco.uf = b.uf.trimmed();
    t.sacado.endereco.cidade = b.cidade.trimmed();
    return f;
}

Resultado<FichaBoleto> PreparaFichaDigitada(const RegistroBancos& bancos, const BoletoDigitado& b, const QDate& hoje)
{
    using R = Resultado<FichaBoleto>;
    const std::unique_ptr<RegrasBanco> regras = bancos.regras(b.numeroBanco);
    if (!regras) return R::falha(MensagemBancoSemClasse(b.numeroBanco));
    FichaBoleto f = FichaDigitada(b, hoje);
    Resultado<CodigoBarrasBoleto> codigo = MontaCodigoBarras(*regras, f.titulo, f.cedente);
    if (!codigo) return R::falha(codigo.erro());
    f.codigo44 = std::move(codigo.valor());
    return f;
}

ModoImpressaoDigitado EscolheModoImpressao(int origem, bool todos, const QString& perfil)
{
    if (origem != 1) return ModoImpressaoDigitado::Um;
    if (TemAjusteBoletos(perfil, DiferencaBoletos::BoletoPorClienteContrato)) return ModoImpressaoDigitado::PorClienteContrato;
    return todos ? ModoImpressaoDigitado::PorCPR : ModoImpressaoDigitado::Um;
}

QStringList InstrucoesValoresContrato(const QList<ValorFixoContrato>& valores)
{
    if (valores.isEmpty()) return {};
    const QDate inicio = valores.first().inicio;
    QStringList partes;
    for (const ValorFixoContrato& v : valores)
        partes << v.descricao + s(" R$ ") + v.valor.rounded(2).toString(2).replace(QLatin1Char('.'), QLatin1Char(','));
    return {s("APOS O VENCIMENTO, MULTA DE 2% + MORA DIARIA DE 0.1% NAO ACEITAR APOS "),
            s("10 DIAS VENCIDO - LOCACAO REFERENTE AO PERIODO DE ") + inicio.toString(s("dd/MM/yyyy")).left(5) + s(" ") +
                inicio.addDays(30).toString(s("dd/MM/yyyy")),
            partes.join(s(" + "))};
}

QList<GrupoClienteContrato> AgrupaClienteContrato(const QList<CPRImpressao>& cprs)
{
    QList<GrupoClienteContrato> r;
    for (const CPRImpressao& c : cprs) {
        auto it = std::find_if(r.begin(), r.end(), [&c](const GrupoClienteContrato& g) {
            return g.cliente == c.cliente && g.contrato == c.contrato;
        });
        if (it == r.end()) {
            GrupoClienteContrato g;
            g.cliente = c.cliente;
            g.contrato = c.contrato;
            g.numdoc = c.numdoc;
            g.vencimento = c.vencimento;
            r.append(g);
            it = r.end() - 1;
        }
        it->valor += c.valorAtual;
        it->cprs.append(c.ident);
    }
    return r;
}

SerieDigitada SeriePorCPR(db::Database& db, const BoletoDigitado& base, const QList<int>& cprs,
                          const AmbienteSerieDigitada& amb)
{
    SerieDigitada serie;
    for (const CPRImpressao& c : LeCPRsImpressao(db, cprs)) {
        BoletoDigitado b = boletodigitado::boletoDoPagador(db, base, c.cliente, amb.razaoSocial);
        b.numeroTitulo = c.numdoc;
        b.vencimento = c.vencimento;
        b.valor = c.valorAtual;
        b.nossoNumero = c.nossoNumero.isEmpty() ? boletodigitado::numeroNovoDaSerie(db, amb, {c.ident}) : c.nossoNumero;
        if (!boletodigitado::acrescentaFicha(serie, b, amb)) break;
    }
    return serie;
}

SerieDigitada SeriePorClienteContrato(db::Database& db, const BoletoDigitado& base, const QList<int>& cprs,
                                      const AmbienteSerieDigitada& amb)
{
    SerieDigitada serie;
    for (const GrupoClienteContrato& g : AgrupaClienteContrato(LeCPRsImpressao(db, cprs))) {
        BoletoDigitado b = boletodigitado::boletoDoPagador(db, base, g.cliente, amb.razaoSocial);
        b.instrucoes = InstrucoesValoresContrato(LeValoresFixosContrato(db, g.contrato));
        b.numeroTitulo = g.numdoc;
        b.vencimento = g.vencimento;
        b.valor = g.valor;
        b.nossoNumero = boletodigitado::numeroNovoDaSerie(db, amb, g.cprs);
        if (!boletodigitado::acrescentaFicha(serie, b, amb)) break;
    }
    return serie;
}

} // namespace lavrix::bankslips
