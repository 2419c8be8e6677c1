#include "bankslips/rules/emissaoboleto.h"

#include "platform/text/texthelpers.h"
#include "bankslips/data/boletodados.h"
#include "bankslips/rules/bancos/bancobradesco.h"
#include "bankslips/rules/bancos/registrobancos.h"
#include "bankslips/rules/codigobarrasboleto.h"
#include "bankslips/rules/deveresboleto.h"
#include "core/routines/log.h"
#include "core/routines/numeros.h"
#include "platform/db/dberror.h"
#include "platform/ui/prompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lavrix::bankslips {

namespace {
using text::s;

QString digitosDe(const QString& t)
{
    QString r;
    for (QChar c : t)
        if (c.isDigit()) r += c;
    return r;
}
} // namespace

QString PastaBoletosPDF(const QString& pastaPrograma) { return QDir(pastaPrograma).filePath(s("Boletos/Lista/")); }

QString PastaLogosBoletos(const QString& pastaPrograma) { return QDir(pastaPrograma).filePath(s("Boletos/Colorido/")); }

void LimpaPdfsBoletosAntigos(const QString& pasta, const QDateTime& agora)
{
    QDir d(pasta);
    if (!d.exists()) return;
    const QDateTime limite = agora.addSecs(-3600LL * IdadePdfBoletosHoras);
    for (const QFileInfo& f : d.entryInfoList({s("Boleto*.pdf"), s("Boleto*.PDF")}, QDir::Files))
        if (f.lastModified() < limite) QFile::remove(f.absoluteFilePath());
}

void LimpaPastaBoletosPDF(const QString& pastaPrograma)
{
    LimpaPdfsBoletosAntigos(PastaBoletosPDF(pastaPrograma), QDateTime::currentDateTime());
}

QString DigitoCedente(const QString& digito, const QString& numeroBanco)
{
    return digito.trimmed() == QLatin1String("10") && numeroBanco.trimmed() == QLatin1String("001") ? s("X") : digito.trimmed();
}

LayoutImpressao EscolheLayoutImpressao(const QString& argumento, const QString& padraoConta)
{
    const QString a = argumento.trimmed();
    const QString p = padraoConta.trimmed();
    if (a == QLatin1String("02") || p.startsWith(QLatin1String("02"))) return LayoutImpressao::Entrega;
    if (a == QLatin1String("03") || p.startsWith(QLatin1String("03"))) return LayoutImpressao::Carne;
    return LayoutImpressao::Padrao;
}

Resultado<ConfiguracaoBoleto> ConfiguraBoletoBanco(db::Database& db, const QString& conta, const QString& layout, bool teste,
                                                   const Cedente& empresa, const QString& pastaPrograma)
{
    using R = Resultado<ConfiguracaoBoleto>;
    std::optional<ContaBoleto> c = LeContaBoleto(db, conta);
    if (!c) return R::falha(s("Não foi encontrada uma configuração de boleto para a conta de código : ") + conta);
    LimpaPastaBoletosPDF(pastaPrograma);
    std::unique_ptr<RegrasBanco> regras = RegistroBancos::programa().regras(c->numeroBanco);
    // Without the bank's rules nothing could be issued: the caller stops.
    if (!regras) return R::falha(s("Banco não encontrado para integração !\rFavor verificar o número do banco digitado."));

    ConfiguracaoBoleto r;
    r.conta = *c;
    r.regras = std::move(regras);
    Cedente& ced = r.cedente;
    ced.agencia = teste ? s("0001") : c->agencia;
    ced.digitoAgencia = teste ? s("1") : DigitoCedente(c->agenciaDv, c->numeroBanco);
    ced.carteira = c->carteira;
    ced.modalidade = c->carteira;
    ced.conta = teste ? s("1234") : c->conta;
    ced.digitoConta = teste ? s("1") : DigitoCedente(c->contaDv, c->numeroBanco);
    ced.convenio = teste ? s("1515") : c->convenio;
    ced.codigoCedente = teste ? s("9999") : c->codigoCedente;
    if (teste) {
        ced.nome = s("HOMOLOGAÇÃO");
        ced.endereco.logradouro = s("ENDEREÇO TESTE");
        ced.endereco.bairro = s("BAIRRO TESTE");
        ced.endereco.cidade = s("CIDADE TESTE");
        ced.endereco.uf = s("MG");
        ced.endereco.cep = s("31000-000");
    } else {
        ced.nome = empresa.nome;
        // The account's own firm document first: a firm of several CNPJs
        // states it per account.
        ced.cpfCnpj = c->cnpjEmpresa.isEmpty() ? digitosDe(empresa.cpfCnpj) : digitosDe(c->cnpjEmpresa);
        ced.endereco.logradouro = empresa.endereco.logradouro;
        ced.endereco.bairro = empresa.endereco.bairro;
        ced.endereco.cidade = empresa.endereco.cidade;
        ced.endereco.uf = empresa.endereco.uf;
        ced.endereco.cep = empresa.endereco.cep;
    }
    ced.endereco.numero.clear();

    const QString pasta = PastaBoletosPDF(pastaPrograma);
    const bool existia = QDir(pasta).exists();
    if (existia) r.pastaLogos = PastaLogosBoletos(pastaPrograma);
    r.layoutRemessa = c->layoutRemessa == QLatin1String("C240") ? LayoutArquivo::Cnab240 : LayoutArquivo::Cnab400;
    r.pastaRemessa = c->dirRemessa;
    r.pastaRetorno = c->dirRetorno;
    r.layoutImpressao = EscolheLayoutImpressao(layout, c->layoutImpressao);
    if (!existia && !QDir().mkpath(pasta))
        return R::falha(s("Erro ao criar o diretório : ") + QDir::toNativeSeparators(pasta));
    r.arquivoPdf = QDir(pasta).filePath(s("BoletoTessar.PDF"));
    return r;
}

std::optional<ConfiguracaoBoleto> ConfiguraBoletoBancoAvisa(db::Database& db, const QString& conta, const QString& layout,
                                                            bool teste, const Cedente& empresa, const QString& pastaPrograma)
{
    Resultado<ConfiguracaoBoleto> r = ConfiguraBoletoBanco(db, conta, layout, teste, empresa, pastaPrograma);
    if (!r) {
        ui::warning(r.erro());
        return std::nullopt;
    }
    return std::move(r.valor());
}

QString RetornaEspecieDocBanco(db::Database& db, const QString& conta) { return LeEspecieDocConta(db, conta); }

bool ValidaCarteiraBradesco(const ConfiguracaoBoleto& c, const QList<Titulo>& titulos)
{
    if (!c.regras) return true;
    const QStringList avisos = bankslips::ValidaCarteiraBradesco(*c.regras, titulos);
    for (const QString& a : avisos) ui::warning(a);
    return avisos.isEmpty();
}

Resultado<QString> ProximoNossoNumero(db::Database& db, const QString& conta)
{
    const std::optional<qint64> n = TomaNossoNumero(db, conta);
    if (!n) return Resultado<QString>::falha(s("Banco ( Codigo = ") + conta + s(") não encontrado no banco de dados ! "));
    return QString::number(*n);
}

Resultado<NossoNumeroTitulo> MontaNossoNumero(const ConfiguracaoBoleto& c, const Titulo& titulo)
{
    const Resultado<QString> numero = NossoNumeroBanco(*c.regras, titulo, c.cedente);
    if (!numero) return Resultado<NossoNumeroTitulo>::falha(numero.erro());
    NossoNumeroTitulo r;
    r.numero = *numero;
    r.digitos = digitosDe(*numero);
    r.impresso = c.regras->nossoNumeroImpresso(*numero, titulo, c.cedente);
    return r;
}

int CasasDecimais(Currency valor)
{
    QString t = valor.toString(4);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    const qsizetype ponto = t.indexOf(QLatin1Char('.'));
    return ponto < 0 ? 0 : int(t.size() - ponto - 1);
}

NovoBoleto MontaNovoBoleto(db::Database& db, const ConfiguracaoBoleto& c, const Titulo& titulo, const InsercaoBoleto& i)
{
    const auto dois = [](Currency v) { return core::ArredondaMoeda(2, false, v); };
    NovoBoleto b;
    b.contaBancaria = i.conta;
    const Resultado<NossoNumeroTitulo> nn = MontaNossoNumero(c, titulo);
    if (nn) {
        b.nossoNumero = nn->digitos;
        b.nossoNumeroDig = nn->impresso;
        b.numeroCodigoBarras = nn->numero;
    } else {
        b.nossoNumero = digitosDe(titulo.nossoNumero);
        b.numeroCodigoBarras = titulo.nossoNumero;
    }
    b.especieDoc = titulo.especie;
    b.carteira = c.regras ? c.regras->normalizaCarteira(titulo.carteira) : titulo.carteira;
    b.numDoc = titulo.numeroDocumento;
    b.localPagto = titulo.localPagamento;
    b.aceite = titulo.aceite;
    b.valorBoleto = dois(titulo.valorDocumento);
    b.valorJuros = dois(titulo.valorJuros);
    b.valorAbatimento = dois(titulo.valorAbatimento);
    b.valorDesconto = dois(titulo.valorDesconto);
    b.valorLiquido = dois(b.valorBoleto + b.valorJuros - b.valorAbatimento - b.valorDesconto);
    b.dataEmissao = titulo.dataDocumento.startOfDay();
    b.dataVencimento = titulo.vencimento.startOfDay();
    b.nomeSacado = titulo.sacado.nome;
    b.cpfCnpjSacado = titulo.sacado.cpfCnpj;
    b.enderecoSacado = titulo.sacado.endereco.logradouro;
    b.numeroSacado = titulo.sacado.endereco.numero;
    b.complementoSacado = titulo.sacado.endereco.complemento;
    b.cepSacado = titulo.sacado.endereco.cep;
    b.bairroSacado = titulo.sacado.endereco.bairro;
    b.cidadeSacado = titulo.sacado.endereco.cidade;
    b.ufSacado = titulo.sacado.endereco.uf;
    b.emailSacado = i.cliente.trimmed().isEmpty() ? QString() : LeEmailNFSeCliente(db, i.cliente);
    b.layout = c.layoutImpressao;
    b.usuario = i.usuario;
    b.tipoBoleto = i.deCPR ? BoletoDeCPR : BoletoDeNF;
    b.instrucao = titulo.mensagens.join(QLatin1Char('\n'));
    b.codigoCliente = i.cliente;
    b.codigoPrConta = i.prConta;
    b.unidade = i.unidade;
    const auto [instr1, instr2] = LeInstrucoesConta(db, i.conta);
    b.codInstrucao1 = instr1;
    b.codInstrucao2 = instr2;
    return b;
}

std::optional<int> InsereBoletoGerenciador(db::Database& db, const ConfiguracaoBoleto& c, const Titulo& titulo,
                                           const InsercaoBoleto& i)
{
    const NovoBoleto b = MontaNovoBoleto(db, c, titulo, i);
    if (i.perfil == QLatin1String("Norvik") || i.perfil == QLatin1String("Tessar")) {
        const QString liquido = b.valorLiquido.toString(2).replace(QLatin1Char('.'), QLatin1Char(','));
        const int casas = CasasDecimais(b.valorLiquido);
        core::GravaLog(QString(), QString(), s("Conta:") + i.conta);
        core::GravaLog(QString(), QString(), s("Nosso numero:") + b.nossoNumero);
        core::GravaLog(QString(), QString(), s("Valor liquido:") + liquido);
        core::GravaLog(QString(), QString(), s("Qtd casas decimais:") + QString::number(casas));
        if (casas > 2)
            ui::warning(s("Foi identificado a alteração nas casas decimais do boleto!\rFavor conferir o valor do boleto junto a "
                          "NF\\CPR, talvez apresente diferença de valor.\rFeche o Lavrix e abre novamente."));
    }
    try {
        db::Transaction t(db);
        const int id = InsereBoleto(db, b);
        DeveresInsercaoBoleto(db, id);
        t.commit();
        return id;
    } catch (const db::DbError& e) {
        ui::error(s("Erro ao inserir o boleto no BD : ") + e.text());
        return std::nullopt;
    }
}

bool AtualizaNossoNumeroBoleto(db::Database& db, int boleto, const QString& nossoNumero)
{
    try {
        db::Transaction t(db);
        AtualizaNossoNumero(db, boleto, nossoNumero);
        t.commit();
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

void VinculaCPRBoleto(db::Database& db, int boleto, int cpr, bool alteraVencimento, const QDateTime& momento)
{
    db::Transaction t(db);
    MarcaCPRComBoleto(db, boleto, cpr);
    InsereVinculoCPR(db, boleto, cpr);
    DeveresVinculosBoleto(db, boleto, alteraVencimento, momento);
    t.commit();
}

void VinculaNFBoleto(db::Database& db, int boleto, const QString& numeroNota, bool alteraVencimento, const QDateTime& momento)
{
    db::Transaction t(db);
    InsereVinculoNF(db, boleto, numeroNota);
    MarcaBoletoDeNF(db, boleto);
    CopiaNossoNumeroParaNF(db, boleto, numeroNota);
    MarcaCPRsDaNF(db, boleto, numeroNota);
    DeveresVinculosBoleto(db, boleto, alteraVencimento, momento);
    t.commit();
}

bool CPRPossuiBoleto(db::Database& db, int cpr) { return CPRTemBoleto(db, cpr); }

QString MensagemCPRsComBoleto(const QList<CPRComBoleto>& cprs)
{
    QStringList linhas;
    for (const CPRComBoleto& c : cprs)
        linhas << s(" Nº Documento : ") + c.numDoc + s(" > ID Boleto : ") + QString::number(c.codigoBoleto);
    return s("Atenção existem CPR já associadas a boletos !\r") + linhas.join(QLatin1Char('\n'));
}

bool VerificaCPRsNFComBoleto(db::Database& db, const QString& numeroNota)
{
    const QList<CPRComBoleto> cprs = CPRsDaNFComBoleto(db, numeroNota);
    if (cprs.isEmpty()) return true;
    ui::warning(MensagemCPRsComBoleto(cprs));
    return false;
}

bool ExisteBancoGeraBoleto(db::Database& db) { return ExisteContaGeraBoleto(db); }

QString RetornaEmailNFSeCliente(db::Database& db, const QString& cliente) { return LeEmailNFSeCliente(db, cliente); }

bool NFAssociadaBoleto(db::Database& db, const QString& numeroNota, int* boleto, bool avisa)
{
    const std::optional<int> b = BoletoDaNF(db, numeroNota);
    if (!b) return false;
    if (boleto) *boleto = *b;
    if (avisa) ui::warning(s("Nota Fiscal já está associada ao boleto de ID ( ") + QString::number(*b) + s(" ) "));
    return true;
}

} // namespace lavrix::bankslips
