/*
 * Checks notes ahead of an NFS-e transmission, decides where a lot is cut and builds the RPS of a
 * single note. MontaRpsNFSe does not run the checks of ErrosCadastroNFSe itself. It settles the
 * special regime first, because withholding, base, rate and net value depend on it, and adds the
 * description and the taker last. Provider names are compared with case ignored, profile names
 * exactly. Nothing is kept between calls, so the result depends on the note, unit and context
 * passed in.
 */
#include "invoices/rules/rpsnfse.h"

#include "core/routines/cpfcnpj.h"
#include "core/routines/texto.h"
#include "invoices/rules/textonfse.h"
#include "mail/mailhelpers.h"

namespace lavrix::invoices {

namespace {

// The general layout's special regimes.
constexpr int kRegimeMicroempresaMunicipal = 1;
// These codes steer the ISS in MontaRpsNFSe: 3 can drop it altogether, 5 clears the withholding,
// and 5 or 6 leave rate and tax unset when nothing is withheld, except for Abaco.
constexpr int kRegimeSociedadeProfissionais = 3;
constexpr int kRegimeMEI = 5;
constexpr int kRegimeMEEPP = 6;
// The municipality code that marks a taker abroad; montaTomador compares the taker's municipality
// with it.
const QString kExterior = QStringLiteral("9999999");

bool ehProvedor(const QString& provedor, const char* nome) { return provedor.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0; }

QString linhaNotaCadastro(const NotaEnvioNFSe& n, const QString& texto)
{
    return QStringLiteral(" Nota Fiscal ") + n.numero + QStringLiteral(": ") + texto;
}

// The first rule a note breaks; empty when it may be sent.
QString erroCadastroNota(const NotaEnvioNFSe& n)
{
    const TomadorEnvioNFSe& t = n.tomador;
    if (core::EstaVazio(t.nome)) return linhaNotaCadastro(n, QStringLiteral("Nome\\Razão do cliente em branco no cadastro."));
    if (core::EstaVazio(t.municipio))
        return linhaNotaCadastro(n, QStringLiteral("Código do Município no cadastro de cliente inválido."));
    if (core::EstaVazio(n.municipioIBGE))
        return linhaNotaCadastro(n, QStringLiteral("Código do Município no cadastro do emissor inválido."));
    if (core::EstaVazio(t.endereco) || core::EstaVazio(t.numero) || core::EstaVazio(t.bairro))
        return linhaNotaCadastro(n, QStringLiteral("O Endereço do cliente (") + t.nome +
                                        QStringLiteral(") está incompleto, favor corrigir."));
    // Only digits count, so brackets, blanks and hyphens in the number do not matter.
    const qsizetype digitos = core::ApenasNumeros(t.telefone).size();
    if (digitos == 10 || digitos == 11) return {};
    if (digitos != 0)
        return linhaNotaCadastro(n, QStringLiteral("Telefone do cliente (") + t.nome + QStringLiteral(") inválido (") +
                                        t.telefone + QStringLiteral(")"));
    if ((n.descricaoItens + n.obs).trimmed().isEmpty())
        return linhaNotaCadastro(n, QStringLiteral("NF sem discriminação dos serviços."));
    if (n.valor <= Currency()) return linhaNotaCadastro(n, QStringLiteral("NF sem valor dos serviços."));
    return {};
}

// IssDSF and Prodam accept only their own range and fall back to 1: nature 7 becomes 1 for IssDSF
// but stays 7 for Prodam. Other providers get the note's value unchecked.
int naturezaRps(const NotaEnvioNFSe& n, const QString& provedor)
{
    if (ehProvedor(provedor, "IssDSF")) return n.natureza >= 1 && n.natureza <= 5 ? n.natureza : 1;
    if (ehProvedor(provedor, "Prodam")) return n.natureza >= 1 && n.natureza <= 9 ? n.natureza : 1;
    return n.natureza;
}

QString serieRps(const UnidadeEnvioNFSe& u, const QString& provedor)
{
    // The unit's own series wins; the table holds defaults for the named providers, and any other
    // provider gets an empty series.
    if (!u.serie.isEmpty()) return u.serie;
    static const struct {
        const char* provedor;
        const char* serie;
    } series[] = {{"IssDSF", "NF"}, {"Abaco", "1"}, {"Prodam", "LLLLL"}, {"Recife", "XYZ"}, {"BHISS", "ABCDZ"}, {"ISSDigital", "A"}};
    for (const auto& s : series)
        if (ehProvedor(provedor, s.provedor)) return QString::fromLatin1(s.serie);
    return {};
}

void montaTomador(RpsNFSe& r, const NotaEnvioNFSe& n, const UnidadeEnvioNFSe& u, const ContextoRpsNFSe& c)
{
    const TomadorEnvioNFSe& t = n.tomador;
    const bool exterior = t.municipio == kExterior;
    // Without a taker only the country code is set, and for a foreign municipality not even that;
    // the taker record stays as it was created.
    if (n.semTomador) {
        if (!exterior) r.codigoPais = QStringLiteral("1058");
        return;
    }
    TomadorNFSe& to = r.tomador;
    to.cpfCnpj = core::ApenasNumeros(t.cpfCnpj);
    const bool perfilCpf = c.perfil == QLatin1String("Marvik") || c.perfil == QLatin1String("Norvik") ||
                           c.perfil == QLatin1String("Tessar");
    // For these profiles the client code may itself be a CPF or CNPJ. It stands in only when the
    // taker has no document number and the code passes the check.
    if (perfilCpf && to.cpfCnpj.isEmpty() && core::VerificaCPFCNPJ(core::ApenasNumeros(n.cliente)))
        to.cpfCnpj = core::ApenasNumeros(n.cliente);
    const QString inscricao = core::ApenasAlfanumericos(t.inscricao);
    // Prodam receives the municipal registration only when the taker is in the unit's own
    // municipality; the other providers receive any that is not empty.
    if (!inscricao.isEmpty() && (!ehProvedor(c.provedor, "Prodam") || t.municipio == u.municipio)) to.inscricaoMunicipal = inscricao;
    to.razaoSocial = LimpaTextoNFSe(t.nome);
    // Accents go first here, so "&" becomes "e" in an address, while in the name above
    // LimpaTextoNFSe alone turns it into "E".
    to.endereco = LimpaTextoNFSe(RemoveAcentosNFSe(t.endereco));
    to.numero = t.numero;
    to.complemento = RemoveAcentosNFSe(t.complemento).left(30);
    to.bairro = RemoveAcentosNFSe(t.bairro);
    to.codigoMunicipio = t.municipio;
    to.uf = t.uf;
    to.cep = core::ApenasNumeros(t.cep);
    to.telefone = core::ApenasNumeros(t.telefone);
    if (!exterior) {
        r.codigoPais = QStringLiteral("1058");
        if (ehProvedor(c.provedor, "ISSDigital")) to.codigoPais = QStringLiteral("1058");
    } else {
        // Must come after the general assignments above, since it overwrites the state, and for
        // IssDSF the postal code, copied from the taker.
        to.uf = QStringLiteral("EX");
        if (ehProvedor(c.provedor, "IssDSF")) to.cep = QStringLiteral("00000000");
    }
    if (!t.email.trimmed().isEmpty() && mail::ValidaEmail(t.email, false)) to.email = PrimeiroEmailValido(t.email);
}

QString valorImposto(Currency v) { return v.toString(2); }

} // namespace

QStringList ErrosCadastroNFSe(const std::vector<NotaEnvioNFSe>& notas)
{
    // A note adds at most one line, so a second fault shows only once the first is corrected. An
    // empty list means that no note broke a rule.
    QStringList erros;
    for (const NotaEnvioNFSe& n : notas) {
        const QString e = erroCadastroNota(n);
        if (!e.isEmpty()) erros << e;
    }
    return erros;
}

QString MensagemErrosCadastroNFSe(const QStringList& erros)
{
    // The heading is returned even for an empty list, so test the list, not this text, to know
    // whether there are errors.
    return QStringLiteral("Existe(m) erro(s) no cadastro(s) que impede(m) a transmissão da(a) nota(s) : ") +
           QLatin1Char('\n') + erros.join(QLatin1Char('\n'));
}

int TamanhoLoteNFSe(int tamanho) { return tamanho >= 1 && tamanho <= 15 ? tamanho : 5; }

// Meant to be asked as each note is counted: the tests are for equality, so a count that skips
// past the limit does not cut.
bool CortaLoteNFSe(const QString& provedor, int contados, int tamanho)
{
    if (ehProvedor(provedor, "ISSDigital")) return contados == 3;
    if (ehProvedor(provedor, "Abaco")) return contados == 1;
    // IssDSF still obeys a smaller asked size: with size 1 it cuts at 1 through the last line,
    // with size 5 it cuts at 2. ISSDigital and Abaco ignore the asked size.
    if (ehProvedor(provedor, "IssDSF") && contados == 2) return true;
    return contados == tamanho;
}

int PausaConsultaNFSe(const QString& provedor) { return ehProvedor(provedor, "ISSDigital") ? 7 : 3; }

RegimeRpsNFSe RegimeRpsNFSeNota(const NotaEnvioNFSe& n, const UnidadeEnvioNFSe& u, const QString& provedor)
{
    RegimeRpsNFSe r;
    // IssDSF keeps its own letters (0..8 as C E F K N T G H M; any other T).
    if (ehProvedor(provedor, "IssDSF")) {
        // Returns before the professional-society test, so sociedadeSemAliquota stays false for
        // IssDSF. Here 5 is the position of the letter T, not the general regime 5.
        r.codigo = n.regime >= 0 && n.regime <= 8 ? n.regime : 5;
        return r;
    }
    const bool converte = ehProvedor(provedor, "Abaco") || ehProvedor(provedor, "ISSDigital") ||
                          ehProvedor(provedor, "Prodam") || ehProvedor(provedor, "Recife") || ehProvedor(provedor, "BHISS");
    // Providers outside this list get regime 1 whatever the note holds, so the society test below
    // cannot succeed for them.
    r.codigo = converte ? n.regime : kRegimeMicroempresaMunicipal;
    r.sociedadeSemAliquota = r.codigo == kRegimeSociedadeProfissionais && u.sociedadeProfSemIss && n.aliquota == 0;
    return r;
}

QString DiscriminacaoRpsNFSe(const NotaEnvioNFSe& n, const UnidadeEnvioNFSe& u, const QString& perfil)
{
    QString texto;
    if (perfil == QLatin1String("Ulvest")) {
        texto = n.obs;
    } else {
        texto = n.descricaoItens + QLatin1Char('\n') + n.obs;
        if (!u.socios.isEmpty()) texto += QStringLiteral(" - ") + u.socios;
    }
    // The cut comes before the tax line is added, so that line survives it and the result can
    // exceed 2000 characters. Partners stand last and are the first to be lost.
    texto = texto.left(2000);
    if (u.destaqueImpostos)
        texto += QLatin1Char('\n') + QStringLiteral(" Valores aproximados de impostos : ISS = (R$ ") + valorImposto(n.aproxIss) +
                 QStringLiteral(" ) ") + QStringLiteral(" - CSLL = (R$ ") + valorImposto(n.aproxCsll) + QStringLiteral(" ) ") +
                 QStringLiteral(" - COFINS = (R$ ") + valorImposto(n.aproxCofins) + QStringLiteral(" ) ") +
                 QStringLiteral(" - PIS = (R$ ") + valorImposto(n.aproxPis) + QStringLiteral(" ) ") +
                 QStringLiteral(" - IR = (R$ ") + valorImposto(n.aproxIr) + QStringLiteral(" ) ");
    return RemoveAcentosNFSe(texto);
}

RpsNFSe MontaRpsNFSe(const NotaEnvioNFSe& n, const UnidadeEnvioNFSe& u, const ContextoRpsNFSe& c)
{
    const QString& p = c.provedor;
    const bool issDsf = ehProvedor(p, "IssDSF");
    const bool abaco = ehProvedor(p, "Abaco");
    const bool issDigital = ehProvedor(p, "ISSDigital");
    RpsNFSe r;
    r.orgaoGeradorMunicipio = u.municipio;
    r.orgaoGeradorUf = n.tomador.uf;
    r.numero = c.numeroRps;
    r.serie = serieRps(u, p);
    r.tipo = QString::number(n.rpsTipo >= 1 && n.rpsTipo <= 3 ? n.rpsTipo : 1);
    // These two profiles date the RPS by the competence instead of the note's emission date.
    r.dataEmissao = c.perfil == QLatin1String("Calvesk") || c.perfil == QLatin1String("Norvik") ? n.competencia : n.dataEmissao;
    r.competencia = n.competencia.date();  // invalid without one: the emission's date
    r.naturezaOperacao = naturezaRps(n, p);

    const RegimeRpsNFSe regime = RegimeRpsNFSeNota(n, u, p);
    r.regimeEspecialTributacao = regime.codigo;
    if (abaco || issDigital) r.exigibilidadeIss = n.natureza;
    if (abaco || issDigital || ehProvedor(p, "Recife") || ehProvedor(p, "BHISS")) {
        r.optanteSimplesNacional = n.optanteSimples == 1;
        r.incentivadorCultural = n.incentivadorCultural == 1;
    }
    bool issRetido = n.issRetido;
    // IssDSF is left out because its codes are letter positions, where 5 and 6 do not mean these
    // regimes.
    const bool microempresa = !issDsf && (regime.codigo == kRegimeMEI || regime.codigo == kRegimeMEEPP);
    // Done before the withholding is copied to the RPS and used to choose the ISS branch, so
    // regime 5 takes the branch without withholding.
    if (!issDsf && regime.codigo == kRegimeMEI) issRetido = false;

    r.producao = !c.homologacao;
    // Prodam's status is the position of the RPS type in N C E; the others take the type's code.
    r.status = n.rpsTipo >= 1 && n.rpsTipo <= 3 ? n.rpsTipo : 1;
    r.valorServicos = n.valorServicos;
    r.valorPis = n.valorPis;
    r.valorCofins = n.valorCofins;
    r.valorInss = n.valorInss;
    r.valorIr = n.valorIr;
    r.valorCsll = n.valorCsll;
    r.issRetido = issRetido;
    r.retencaoPeloTomador = issRetido;
    r.descontoIncondicionado = n.desconto;
    const bool semIss = regime.sociedadeSemAliquota && n.aliquota == 0;
    // Set before the ISS, which is computed from it: services of 1000 less a discount of 100 give
    // a base of 900.
    if (!semIss) r.baseCalculo = n.valorServicos - n.desconto;

    // The rate travels as a fraction; each provider writes it in its own form.
    const Currency aliquota = Currency::fromDouble(n.aliquota);
    if (!semIss) {
        if (!issRetido) {
            // Regimes 5 and 6 send neither rate nor ISS here, except to Abaco. On a base of 900 at
            // 5 percent, r.aliquota is 0.05 and valorIss is 45.00.
            if (!microempresa || abaco) {
                r.aliquota = n.aliquota / 100.0;
                r.valorIss = ArredondaValor(2, aliquota * r.baseCalculo / 100);
            }
        } else {
            r.aliquota = n.aliquota / 100.0;
            r.valorIss = r.baseCalculo * aliquota / 100;
            r.valorIssRetido = ArredondaValor(2, n.valorIssRetido);
        }
    }
    // Needs the withheld ISS from the block above. Only withheld ISS lowers the net: 1000 less a
    // discount of 100 gives 900 without withholding and 855 with 45 withheld, other deductions
    // being zero.
    r.valorLiquido = r.valorServicos - r.valorPis - r.valorCofins - r.valorInss - r.valorIr - r.valorCsll - r.outrasRetencoes -
                     r.valorIssRetido - r.descontoIncondicionado - r.descontoCondicionado;
    r.valorCargaTributaria = n.aproxIss + n.aproxCsll + n.aproxCofins + n.aproxPis + n.aproxIr;
    // Guards the division when the services have no positive value. Taxes of 130 on services of
    // 1000 give 13.0, a percentage and not a fraction like r.aliquota.
    if (n.valorServicos > Currency())
        r.percentualCargaTributaria = r.valorCargaTributaria.toDouble() / n.valorServicos.toDouble() * 100.0;

    r.itemListaServico = n.listaServico;
    r.codigoCnae = core::ApenasNumeros(n.cnae);
    if (!issDsf) r.codigoCnae = r.codigoCnae.left(7);
    r.codigoTributacaoMunicipio = core::ApenasNumeros(n.tributacao);
    const QString texto = DiscriminacaoRpsNFSe(n, u, c.perfil);
    if (issDsf) {
        // IssDSF carries the description in this field, cut to 1500 after the earlier cut at 2000,
        // so the tax line at its end can be lost here.
        r.outrasInformacoes = (texto.isEmpty() ? QStringLiteral("-") : texto).left(1500);
        r.itens = n.itens;
        r.dataEmissaoRps = c.hoje;
    } else {
        r.discriminacao = texto;
    }
    // The note's own municipality code wins; the unit's is used when the note has none.
    r.codigoMunicipio = n.codMunicIncISSQN.isEmpty() ? u.municipio : n.codMunicIncISSQN;
    r.numeroProcesso = n.processoSuspensao;
    r.municipioIncidencia = u.municipio.toInt();
    r.codigoUfTomador = CodigoUF(n.tomador.uf);
    montaTomador(r, n, u, c);
    return r;
}

} // namespace lavrix::invoices
