#include "bankslips/rules/arquivos/remessacobranca400.h"

#include "bankslips/data/conveniocobrancadados.h"
#include "bankslips/rules/arquivos/arquivobanco.h"
#include "bankslips/rules/arquivos/remessacobranca237341.h"
#include "bankslips/rules/arquivos/remessacobranca240.h"
#include "bankslips/rules/bancos/digitosbanco.h"
#include "core/routines/texto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

namespace lavrix::bankslips {

namespace remessacobranca {
QString rct(const char* t) { return QString::fromUtf8(t); }

// A share of the value to the cent: valor × fator / divisor, both amounts
// taken exactly and rounded once (halves away from zero).
Currency parteEmCentavos(Currency valor, Currency fator, std::int64_t divisor)
{
    const __int128 n = __int128(valor.raw()) * fator.raw();
    const __int128 d = __int128(Currency::Scale) * divisor * 100;
    const __int128 centavos = detail::divideRounded(n, d, Rounding::HalfAwayFromZero);
    return Currency::fromRaw(std::int64_t(centavos) * 100);
}

QString doisDigitos(const QString& texto) { return core::CompletaZeros(texto.trimmed(), 2); }

// The layouts by bank number (the landings after this one add theirs).
struct Layouts {
    QMutex mutex;
    QHash<QString, std::shared_ptr<const LayoutCobranca400>> porBanco;
    EscritorCobranca240 escritor240;
};
Layouts& layouts();

// The fields of the records.
RegistroFixo& conta(RegistroFixo& r, int pos, int largura, const ConvenioCobranca& c)
{
    return r.numerico(pos, largura, rct("Conta"), c.conta);
}

// The payer block of the common details (219-351 of banks 231, 291, 347
// and 424): inscription, name, address, district, CEP in two parts, city,
// state. The CEP's last three positions zero-filled or blank-filled.
void pagadorComum(RegistroFixo& r, const TituloRemessaCobranca& t, bool sufixoCepZeros)
{
    const QString cep = cobranca400::CepPagador(t.pagador);
    r.literal(219, cobranca400::TipoInscricaoPagador(t.linha))
        .numerico(221, 14, rct("Inscrição do sacado"), t.linha.cliente)
        .texto(235, 40, rct("Nome do sacado"), t.pagador.razao)
        .texto(275, 40, rct("Endereço do sacado"), t.pagador.endereco)
        .texto(315, 12, rct("Bairro do sacado"), t.pagador.bairro)
        .numerico(327, 5, rct("CEP do sacado"), cep.left(5));
    if (sufixoCepZeros)
        r.numerico(332, 3, rct("Sufixo do CEP"), cep.mid(5, 3));
    else
        r.texto(332, 3, rct("Sufixo do CEP"), cep.mid(5, 3));
    r.texto(335, 15, rct("Cidade do sacado"), t.pagador.cidade).texto(350, 2, rct("UF do sacado"), t.pagador.uf);
}

// Due date to abatement (121-218) of the common details: the second
// instruction field is the bank's own (instruction 2 or protest days).
void valoresComuns(RegistroFixo& r, const ContextoRemessaCobranca& ctx, const TituloRemessaCobranca& t,
                   const QString& especie, bool descontoAgrupadoZero)
{
    const ConvenioCobranca& c = ctx.convenio;
    const TituloCobranca& l = t.linha;
    const Currency desconto =
        l.agrupado() ? (descontoAgrupadoZero ? Currency() : l.desconto) : cobranca400::ValorDesconto(l);
    r.dataDDMMAA(121, rct("Vencimento"), l.dtVencim)
        .valor(127, 13, rct("Valor do título"), l.valor)
        .numerico(140, 3, rct("Número do banco"), c.numero)
        .literal(148, especie)
        .literal(150, cobranca400::Aceite(c))
        .dataDDMMAA(151, rct("Data de emissão"), l.dtAceite)
        .numerico(157, 2, rct("Instrução 1"), ctx.envio.instrucao1)
        .valor(161, 13, rct("Juros por dia"), cobranca400::JurosDia(c, l))
        .dataDDMMAA(174, rct("Data limite do desconto"), cobranca400::DataLimiteDesconto(c, l))
        .valor(180, 13, rct("Valor do desconto"), desconto)
        .zeros(193, 13)
        .valor(206, 13, rct("Valor do abatimento"), cobranca400::Abatimento(l));
}

// The first positions of the common details of banks 231, 291, 347 and
// 424: "102" and the company's CNPJ, the document type and number (38-62),
// the carteira, occurrence and document number (108-120).
void inicioComum(RegistroFixo& r, const ContextoRemessaCobranca& ctx, const TituloRemessaCobranca& t)
{
    r.literal(1, rct("102")).texto(4, 14, rct("CNPJ da empresa"), cobranca400::CnpjEmpresa(ctx.envio));
    r.texto(38, 6, rct("Tipo do documento"), t.linha.tipoDoc)
        .texto(44, 19, rct("Número do documento"), cobranca400::NumeroDocumento(t, 19));
    r.numerico(109, 2, rct("Código de ocorrência"), t.linha.codRemessa)
        .texto(111, 10, rct("Número do documento"), cobranca400::NumeroDocumento(t, 10));
}

// --- bank 001 --------------------------------------------------------------------
class Layout001 final : public LayoutCobranca400 {
public:
    void headers(SaidaCnab400& saida, ContextoRemessaCobranca& ctx) const override
    {
        const ConvenioCobranca& c = ctx.convenio;
        RegistroFixo r = saida.novo(rct("Header do arquivo"));
        r.literal(1, rct("01REMESSA01COBRANCA"))
            .brancos(20, 7)
            .numerico(27, 4, rct("Agência"), c.agencia)
            .numerico(31, 1, rct("Dígito da agência"), c.dvAgencia);
        conta(r, 32, 8, c)
            .numerico(40, 1, rct("Dígito da conta"), c.dvConta)
            .literal(41, rct("000000"))
            .texto(47, 30, rct("Nome da empresa"), ctx.envio.razaoSocial)
            .numerico(77, 3, rct("Número do banco"), c.numero)
            .texto(80, 15, rct("Nome do banco"), c.nome)
            .dataDDMMAA(95, rct("Data de geração"), ctx.geracao)
            .inteiro(101, 7, rct("Borderô"), c.bordero)
            .brancos(108, 22)
            .texto(130, 7, rct("Convênio"), ctx.envio.convenio)
            .brancos(137, 258);
        saida.junta(r);
    }

    void detalhe(SaidaCnab400& saida, ContextoRemessaCobranca& ctx, TituloRemessaCobranca& t) const override
    {
        const ConvenioCobranca& c = ctx.convenio;
        const TituloCobranca& l = t.linha;
        const QString cnpj = cobranca400::CnpjEmpresa(ctx.envio);
        const QString carteira = ctx.envio.carteira.trimmed();
        QString prefixo = rct("AI");
        if (carteira == QLatin1String("31") || carteira == QLatin1String("51") || carteira == QLatin1String("54"))
            prefixo = rct("SD");
        else if (carteira == QLatin1String("12"))
            prefixo = rct("AIU");
        RegistroFixo r = saida.novo(rct("Detalhe do título ") + cobranca400::NomeTitulo(l));
        r.literal(1, rct("7"))
            .literal(2, cnpj.size() < 12 ? rct("01") : rct("02"))
            .texto(4, 14, rct("CNPJ da empresa"), cnpj)
            .numerico(18, 4, rct("Agência"), c.agencia)
            .numerico(22, 1, rct("Dígito da agência"), c.dvAgencia);
        conta(r, 23, 8, c)
            .numerico(31, 1, rct("Dígito da conta"), c.dvConta)
            .numerico(32, 7, rct("Convênio"), ctx.envio.convenio)
            .zeros(39, 25)
            .numerico(64, 17, rct("Nosso número"), l.numeroBanco)
            .literal(81, rct("00"))
            .literal(83, rct("00"))
            .brancos(85, 4)
            .texto(89, 3, rct("Prefixo do título"), prefixo)
            .literal(92, rct("019"))
            .literal(95, rct("0"))
            .literal(96, rct("000000"))
            .brancos(102, 5)
            .numerico(107, 2, rct("Carteira"), carteira)
            .numerico(109, 2, rct("Código de ocorrência"), l.codRemessa)
            .texto(111, 10, rct("Número do documento"), cobranca400::NumeroDocumento(t, 10));
        valoresComuns(r, ctx, t, rct("01"), false);
        r.literal(143, rct("0000")).literal(147, rct("0")).numerico(159, 2, rct("Instrução 2"), ctx.envio.instrucao2);
        r.literal(219, cobranca400::TipoInscricaoPagador(l))
            .numerico(221, 14, rct("Inscrição do sacado"), l.cliente)
            .texto(235, 37, rct("Nome do sacado"), t.pagador.razao)
            .brancos(272, 3)
            .texto(275, 37, rct("Endereço do sacado"), t.pagador.endereco)
            .brancos(312, 15)
            .numerico(327, 8, rct("CEP do sacado"), cobranca400::CepPagador(t.pagador))
            .texto(335, 15, rct("Cidade do sacado"), t.pagador.cidade)
            .texto(350, 2, rct("UF do sacado"), t.pagador.uf)
            .texto(352, 40, rct("Mensagem"), ctx.envio.mensagem);
        if (doisDigitos(ctx.envio.instrucao1) == QLatin1String("06"))
            r.texto(392, 2, rct("Dias de protesto"), QString::number(c.protesto));
        else
            r.brancos(392, 2);
        r.brancos(394, 1);
        saida.junta(r);
    }

    bool compoeNossoNumero() const override { return true; }
    int passoExtraContador() const override { return 1; }
};

// --- bank 231 --------------------------------------------------------------------
class Layout231 final : public LayoutCobranca400 {
public:
    void headers(SaidaCnab400& saida, ContextoRemessaCobranca& ctx) const override
    {
        const ConvenioCobranca& c = ctx.convenio;
        RegistroFixo r = saida.novo(rct("Header do arquivo"));
        r.literal(1, rct("01REMESSA01COBRANCA       ")).numerico(27, 2, rct("Agência"), c.agencia);
        conta(r, 29, 9, c)
            .numerico(38, 1, rct("Dígito da conta"), c.dvConta)
            .brancos(39, 8)
            .texto(47, 30, rct("Nome da empresa"), ctx.envio.razaoSocial)
            .numerico(77, 3, rct("Número do banco"), c.numero)
            .texto(80, 15, rct("Nome do banco"), c.nome)
            .dataDDMMAA(95, rct("Data de geração"), ctx.geracao)
            .brancos(101, 287)
            .literal(388, rct("88"))
            .inteiro(390, 5, rct("Borderô"), c.bordero);
        saida.junta(r);
    }

    void detalhe(SaidaCnab400& saida, ContextoRemessaCobranca& ctx, TituloRemessaCobranca& t) const override
    {
        const ConvenioCobranca& c = ctx.convenio;
        RegistroFixo r = saida.novo(rct("Detalhe do título ") + cobranca400::NomeTitulo(t.linha));
        inicioComum(r, ctx, t);
        r.numerico(18, 2, rct("Agência"), c.agencia);
        conta(r, 20, 9, c).numerico(29, 1, rct("Dígito da conta"), c.dvConta).literal(30, rct("00000000"));
        r.literal(63, rct("00000000")).numerico(71, 2, rct("Agência"), c.agencia);
        conta(r, 73, 9, c)
            .numerico(82, 1, rct("Dígito da conta"), c.dvConta)
            .numerico(83, 12, rct("Nosso número"), t.linha.numeroBanco)
            .brancos(95, 1)
            .zeros(96, 12)
            .numerico(108, 1, rct("Carteira"), ctx.envio.carteira.trimmed().left(1));
        valoresComuns(r, ctx, t, rct("20"), true);
        r.literal(143, rct("00")).literal(145, rct("000")).inteiro(159, 2, rct("Dias de protesto"), c.protesto);
        pagadorComum(r, t, false);
        r.literal(352, rct("*")).texto(353, 40, rct("Mensagem"), ctx.envio.mensagem).literal(393, rct(" 9"));
        saida.junta(r);
    }
};

// --- bank 291 --------------------------------------------------------------------
class Layout291 final : public LayoutCobranca400 {
public:
    void headers(SaidaCnab400& saida, ContextoRemessaCobranca& ctx) const override
    {
        const ConvenioCobranca& c = ctx.convenio;
        RegistroFixo r = saida.novo(rct("Header do arquivo"));
        r.literal(1, rct("01REMESSA01COBRANCA")).brancos(20, 17).numerico(37, 3, rct("Agência"), c.agencia);
        conta(r, 40, 6, c)
            .numerico(46, 1, rct("Dígito da conta"), c.dvConta)
            .texto(47, 30, rct("Nome da empresa"), ctx.envio.razaoSocial)
            .numerico(77, 3, rct("Número do banco"), c.numero)
            .texto(80, 15, rct("Nome do banco"), c.nome)
            .dataDDMMAA(95, rct("Data de geração"), ctx.geracao)
            .literal(101, rct("01600"))
            .literal(106, rct("BPI"))
            .brancos(109, 280)
            .inteiro(389, 6, rct("Borderô"), c.bordero);
        saida.junta(r);
    }

    void detalhe(SaidaCnab400& saida, ContextoRemessaCobranca& ctx, TituloRemessaCobranca& t) const override
    {
        const ConvenioCobranca& c = ctx.convenio;
        RegistroFixo r = saida.novo(rct("Detalhe do título ") + cobranca400::NomeTitulo(t.linha));
        inicioComum(r, ctx, t);
        r.brancos(18, 10).numerico(28, 3, rct("Agência"), c.agencia);
        conta(r, 31, 6, c)
            .numerico(37, 1, rct("Dígito da conta"), c.dvConta)
            .brancos(63, 12)
            .numerico(75, 8, rct("Nosso número"), t.linha.numeroBanco)
            .brancos(83, 25)
            .numerico(108, 1, rct("Carteira"), ctx.envio.carteira.trimmed().left(1));
        valoresComuns(r, ctx, t, rct("01"), true);
        r.literal(143, rct("00000")).numerico(159, 2, rct("Instrução 2"), ctx.envio.instrucao2);
        pagadorComum(r, t, false);
        r.brancos(352, 43);
        saida.junta(r);
    }
};

// --- bank 347 --------------------------------------------------------------------
class Layout347 final : public LayoutCobranca400 {
public:
    void headers(SaidaCnab400& saida, ContextoRemessaCobranca& ctx) const override
    {
        const ConvenioCobranca& c = ctx.convenio;
        RegistroFixo r = saida.novo(rct("Header do arquivo"));
        r.literal(1, rct("01REMESSA01"))
            .literal(12, rct("COBRANCA       "))
            .numerico(27, 3, rct("Agência"), c.agencia)
            .literal(30, rct("0"));
        conta(r, 31, 8, c)
            .brancos(39, 8)
            .texto(47, 30, rct("Nome da empresa"), ctx.envio.razaoSocial)
            .numerico(77, 3, rct("Número do banco"), c.numero)
            .texto(80, 15, rct("Nome do banco"), c.nome)
            .dataDDMMAA(95, rct("Data de geração"), ctx.geracao)
            .literal(101, rct("01600"))
            .literal(106, rct("BPI"))
            .brancos(109, 286);
        if (!saida.junta(r)) return;
        RegistroFixo m = saida.novo(rct("Mensagem do arquivo"));
        m.literal(1, rct("4")).texto(2, 98, rct("Mensagem"), ctx.envio.mensagem).brancos(100, 295);
        if (!saida.junta(m)) return;
        RegistroFixo seis = saida.novo(rct("Registro 6 do arquivo"));
        seis.literal(1, rct("6")).brancos(2, 393);
        saida.junta(seis);
    }

    void detalhe(SaidaCnab400& saida, ContextoRemessaCobranca& ctx, TituloRemessaCobranca& t) const override
    {
        const ConvenioCobranca& c = ctx.convenio;
        RegistroFixo r = saida.novo(rct("Detalhe do título ") + cobranca400::NomeTitulo(t.linha));
        inicioComum(r, ctx, t);
        r.numerico(18, 3, rct("Agência"), c.agencia).literal(21, rct("0"));
        conta(r, 22, 8, c)
            .brancos(30, 8)
            .numerico(63, 9, rct("Nosso número"), t.linha.numeroBanco)
            .zeros(72, 13)
            .brancos(85, 23)
            .numerico(108, 1, rct("Carteira"), ctx.envio.carteira.trimmed().left(1));
        valoresComuns(r, ctx, t, rct("01"), true);
        r.brancos(143, 5).numerico(159, 2, rct("Instrução 2"), ctx.envio.instrucao2);
        pagadorComum(r, t, true);
        r.literal(352, rct("09")).zeros(354, 38).inteiro(392, 2, rct("Dias de protesto"), c.protesto).brancos(394, 1);
        saida.junta(r);
    }

    void trailer(SaidaCnab400& saida, ContextoRemessaCobranca&) const override
    {
        RegistroFixo r = saida.novo(rct("Trailer do arquivo"));
        r.literal(1, rct("9101347")).brancos(8, 387);
        saida.junta(r);
    }
};

// --- bank 424 --------------------------------------------------------------------
class Layout424 final : public LayoutCobranca400 {
public:
    void headers(SaidaCnab400& saida, ContextoRemessaCobranca& ctx) const override
    {
        const ConvenioCobranca& c = ctx.convenio;
        const QString carteira = ctx.envio.carteira.trimmed();
        const QString descricao = ctx.descricao ? ctx.descricao(c.numero, rct("1"), carteira) : QString();
        RegistroFixo r = saida.novo(rct("Header do arquivo"));
        r.literal(1, rct("01REMESSA"))
            .numerico(10, 2, rct("Carteira"), carteira)
            .texto(12, 15, rct("Descrição da carteira"), descricao)
            .texto(27, 11, rct("Código da empresa"), c.codigoEmpresa)
            .brancos(38, 9)
            .texto(47, 30, rct("Nome da empresa"), ctx.envio.razaoSocial)
            .numerico(77, 3, rct("Número do banco"), c.numero)
            .texto(80, 15, rct("Nome do banco"), c.nome)
            .dataDDMMAA(95, rct("Data de geração"), ctx.geracao)
            .literal(101, rct("00000"))
            .brancos(106, 289);
        saida.junta(r);
    }

    void detalhe(SaidaCnab400& saida, ContextoRemessaCobranca& ctx, TituloRemessaCobranca& t) const override
    {
        const ConvenioCobranca& c = ctx.convenio;
        RegistroFixo r = saida.novo(rct("Detalhe do título ") + cobranca400::NomeTitulo(t.linha));
        inicioComum(r, ctx, t);
        r.texto(18, 11, rct("Código da empresa"), c.codigoEmpresa)
            .brancos(29, 9)
            .numerico(63, 9, rct("Nosso número"), t.linha.numeroBanco)
            .brancos(72, 36)
            .inteiro(108, 1, rct("Carteira"), ctx.envio.carteira.trimmed().toLongLong());
        valoresComuns(r, ctx, t, rct("01"), true);
        r.literal(143, rct("00000")).numerico(159, 2, rct("Instrução 2"), ctx.envio.instrucao2);
        pagadorComum(r, t, true);
        r.brancos(352, 40).inteiro(392, 2, rct("Dias de protesto"), c.protesto).brancos(394, 1);
        saida.junta(r);
    }
};

Layouts& layouts()
{
    static Layouts l;
    static const bool iniciado = [] {
        l.porBanco.insert(rct("001"), std::make_shared<Layout001>());
        l.porBanco.insert(rct("231"), std::make_shared<Layout231>());
        l.porBanco.insert(rct("291"), std::make_shared<Layout291>());
        l.porBanco.insert(rct("347"), std::make_shared<Layout347>());
        l.porBanco.insert(rct("424"), std::make_shared<Layout424>());
        l.porBanco.insert(rct("237"), LayoutCobrancaBradesco());
        l.porBanco.insert(rct("341"), LayoutCobrancaItau());
        l.escritor240 = EscreveRemessaCobranca240;
        return true;
    }();
    (void)iniciado;
    return l;
}

const QString kIndisponivel = QStringLiteral("Esta função não está disponível nesta versão do Lavrix.");
} // namespace remessacobranca

using remessacobranca::rct;

QStringList TextosPadraoEnvioCobranca() { return {rct("Normal"), rct("Forçar CNAB-240"), rct("CNAB 400")}; }

LayoutCobranca EscolheLayoutCobranca(const QString& numeroBanco, PadraoEnvioCobranca padrao)
{
    const QString n = numeroBanco.trimmed();
    if (n == QLatin1String("001")) return LayoutCobranca::Cnab400;
    static const QStringList proprios = {rct("231"), rct("237"), rct("291"), rct("341"), rct("347"), rct("424")};
    if (proprios.contains(n) && padrao != PadraoEnvioCobranca::ForcarCnab240) return LayoutCobranca::Cnab400;
    return LayoutCobranca::Cnab240;
}

void LayoutCobranca400::trailer(SaidaCnab400& saida, ContextoRemessaCobranca&) const
{
    RegistroFixo r = saida.novo(rct("Trailer do arquivo"));
    r.literal(1, rct("9")).brancos(2, 393);
    saida.junta(r);
}

const LayoutCobranca400* LayoutCobranca400DoBanco(const QString& numeroBanco)
{
    auto& l = remessacobranca::layouts();
    QMutexLocker trava(&l.mutex);
    const auto it = l.porBanco.constFind(numeroBanco.trimmed());
    return it == l.porBanco.constEnd() ? nullptr : it->get();
}

void RegistraLayoutCobranca400(const QString& numeroBanco, std::shared_ptr<const LayoutCobranca400> layout)
{
    auto& l = remessacobranca::layouts();
    QMutexLocker trava(&l.mutex);
    l.porBanco.insert(numeroBanco.trimmed(), std::move(layout));
}

void DefineEscritorCobranca240(EscritorCobranca240 escritor)
{
    auto& l = remessacobranca::layouts();
    QMutexLocker trava(&l.mutex);
    l.escritor240 = std::move(escritor);
}

const EscritorCobranca240& EscritorCobranca240Instalado() { return remessacobranca::layouts().escritor240; }

QString CodigoBorderoRun(const QString& numeroBanco, int bordero)
{
    return core::CompletaZeros(numeroBanco.trimmed(), 3) + core::CompletaZeros(QString::number(bordero), 5);
}

QString funCalculaDV_NossoNumero(const QString& texto)
{
    if (texto.size() < 11) return {};
    const QString base = texto.left(11);
    for (const QChar c : base)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return {};
    return DigitoModulo11X(base);
}

QString MontaNossoNumero(const ContextoRemessaCobranca& ctx, const TituloCobranca& linha)
{
    const QString contador5 = core::CompletaZeros(QString::number(ctx.contadorTitulo), 5);
    if (ctx.convenio.numero.trimmed() == QLatin1String("001")) {
        const QString convenio = ctx.envio.convenio.trimmed();
        return convenio + core::CompletaZeros(QString::number(ctx.convenio.bordero), 6)
               + core::CompletaZeros(QString::number(ctx.contadorTitulo), 3)
               + funCalculaDV_NossoNumero(convenio + contador5);
    }
    if (!ctx.convenio.nossoNumero.isEmpty()) {
        const QString base = ctx.convenio.nossoNumero.left(7) + contador5;
        return base + funCalculaDV_NossoNumero(base) + QString(8, QLatin1Char(' '));
    }
    return core::CompletaZeros(linha.numeroBanco, 20);
}

namespace cobranca400 {

Currency JurosDia(const ConvenioCobranca& c, const TituloCobranca& l)
{
    if (c.mora.isZero()) return {};
    return remessacobranca::parteEmCentavos(l.valor, c.mora, 3000);
}

Currency ValorDesconto(const TituloCobranca& l) { return remessacobranca::parteEmCentavos(l.valor, l.desconto, 100); }

QDate DataLimiteDesconto(const ConvenioCobranca& c, const TituloCobranca& l)
{
    if (l.desconto <= Currency() || !l.dtVencim.isValid()) return {};
    return l.dtVencim.addDays(-c.desconto);
}

Currency Abatimento(const TituloCobranca& l)
{
    return l.codRemessa.trimmed() == QLatin1String("04") ? l.valorOr - l.valor : Currency();
}

QString Aceite(const ConvenioCobranca& c) { return c.aceite ? rct("A") : rct("N"); }

QString TipoInscricaoPagador(const TituloCobranca& l) { return l.cliente.size() > 13 ? rct("02") : rct("01"); }

QString CepPagador(const PagadorCobranca& p)
{
    QString cep = p.cep;
    for (const char* c : {" ", ",", "-", ".", "/"}) cep.remove(QLatin1String(c));
    return cep;
}

QString NumeroDocumento(const TituloRemessaCobranca& t, int k)
{
    if (!t.linha.agrupado()) return t.linha.numDoc;
    return t.nossoNumeroComposto.size() <= k ? t.nossoNumeroComposto : t.nossoNumeroComposto.right(k);
}

QString CnpjEmpresa(const EnvioCobranca& e) { return core::ApenasNumeros(e.cnpj); }

QString NomeTitulo(const TituloCobranca& l)
{
    if (l.agrupado())
        return rct("agrupado do cliente %1 com vencimento %2").arg(l.cliente, l.dtVencim.toString(rct("dd/MM/yyyy")));
    return (l.tipoDoc + QLatin1Char(' ') + l.numDoc).trimmed();
}

} // namespace cobranca400

Resultado<QStringList> MontaRemessaCobranca(ContextoRemessaCobranca& ctx, QList<TituloRemessaCobranca>& titulos)
{
    using R = Resultado<QStringList>;
    const QString numero = ctx.convenio.numero.trimmed();
    if (titulos.isEmpty()) return R::falha(rct("Não há títulos do banco %1 para enviar.").arg(numero));
    ctx.bordero = CodigoBorderoRun(numero, ctx.convenio.bordero);
    if (EscolheLayoutCobranca(numero, ctx.envio.padrao) == LayoutCobranca::Cnab240) {
        const EscritorCobranca240& escritor = EscritorCobranca240Instalado();
        if (!escritor) return R::falha(remessacobranca::kIndisponivel);
        return escritor(ctx, titulos);
    }
    const LayoutCobranca400* layout = LayoutCobranca400DoBanco(numero);
    if (!layout) return R::falha(remessacobranca::kIndisponivel);

    SaidaCnab400 saida(core::systemClock());
    layout->headers(saida, ctx);
    ctx.contadorTitulo = 0;
    for (TituloRemessaCobranca& t : titulos) {
        if (!saida.erro().isEmpty()) break;
        ++ctx.contadorTitulo;
        if (layout->compoeNossoNumero()) {
            if (t.linha.numeroBanco.trimmed().isEmpty()) {
                t.nossoNumeroComposto = MontaNossoNumero(ctx, t.linha);
                t.linha.numeroBanco = t.nossoNumeroComposto;
            }
        } else if (t.linha.agrupado()) {
            t.nossoNumeroComposto = MontaNossoNumero(ctx, t.linha);
        }
        layout->detalhe(saida, ctx, t);
        ctx.contadorTitulo += layout->passoExtraContador();
    }
    if (saida.erro().isEmpty()) layout->trailer(saida, ctx);
    if (!saida.erro().isEmpty()) return R::falha(saida.erro());
    return saida.linhas();
}

Resultado<RemessaCobrancaGravada> GravaRemessaCobrancaConvenio(db::Database& db, const ConvenioCobranca& convenio,
                                                               const EnvioCobranca& envio, const QString& caminho,
                                                               const core::Clock& relogio)
{
    using R = Resultado<RemessaCobrancaGravada>;
    const QString erroArquivo = rct("Houve um erro ao inicializar o arquivo de saída.");
    const QFileInfo info(caminho);
    if (caminho.trimmed().isEmpty() || info.isDir() || !info.absoluteDir().exists()) return R::falha(erroArquivo);

    // The agreement's row stays locked to the end, so its series are read
    // and advanced by this run alone.
    db::Transaction t(db);
    ContextoRemessaCobranca ctx;
    ctx.convenio = convenio;
    if (TravaConvenioCobranca(db, convenio.codigo)) {
        if (const auto atual = LeConvenioCobranca(db, convenio.codigo)) {
            ctx.convenio.nossoNumero = atual->nossoNumero;
            ctx.convenio.numeroSeq = atual->numeroSeq;
        }
    }
    const QString nossoNumeroLido = ctx.convenio.nossoNumero;
    const QString numeroSeqLido = ctx.convenio.numeroSeq;
    ctx.envio = envio;
    ctx.geracao = relogio.now().date();
    ctx.descricao = [&db](const QString& n, const QString& tp, const QString& c) { return AskDescr(db, n, tp, c); };
    for (const QString& m : MensagensConvenio(db, convenio.codigo))
        if (!m.trimmed().isEmpty()) ctx.mensagensConvenio << m;
    ctx.convenioDaConta = [&db](const QString& codigo) { return LeConvenioCobranca(db, codigo.trimmed()); };

    QList<TituloRemessaCobranca> titulos;
    const QList<TituloCobranca> linhas = TitulosCobrancaDoBanco(db, convenio.numero.trimmed());
    QStringList clientes;
    for (const TituloCobranca& l : linhas) clientes << l.cliente;
    const QHash<QString, PagadorCobranca> pagadores = PagadoresCobranca(db, clientes);
    RemessaCobrancaGravada g;
    for (const TituloCobranca& l : linhas) {
        TituloRemessaCobranca tr{l, pagadores.value(l.cliente), QString()};
        tr.receberes = l.agrupado() ? ReceberesDoAgrupado(db, l.id) : QList<qint64>{l.cprIdent};
        titulos.append(tr);
        g.total += l.valor;
    }
    const Resultado<QStringList> registros = MontaRemessaCobranca(ctx, titulos);
    if (!registros) return R::falha(registros.erro());
    const int tamanho = registros->isEmpty() ? 400 : int(registros->first().size());

    for (int i = 0; i < titulos.size(); ++i) {
        if (titulos[i].linha.numeroBanco != linhas[i].numeroBanco)
            GravaNumeroBancoTitulo(db, titulos[i].linha.id, titulos[i].linha.numeroBanco);
        if (!titulos[i].nossoNumeroReceber.isEmpty())
            GravaNossoNumeroReceberes(db, titulos[i].receberes, titulos[i].nossoNumeroReceber);
    }
    if (ctx.convenio.nossoNumero != nossoNumeroLido || ctx.convenio.numeroSeq != numeroSeqLido)
        GravaSeriesConvenio(db, convenio.codigo, ctx.convenio.nossoNumero, ctx.convenio.numeroSeq);
    const Resultado<QString> gravado = GravaArquivoBanco(info.absoluteFilePath(), tamanho, *registros);
    if (!gravado) return R::falha(gravado.erro());
    try {
        t.commit();
    } catch (...) {
        QFile::remove(*gravado);
        throw;
    }
    g.caminho = *gravado;
    g.bordero = ctx.bordero;
    g.registros = int(registros->size());
    g.titulos = int(titulos.size());
    return g;
}

} // namespace lavrix::bankslips
