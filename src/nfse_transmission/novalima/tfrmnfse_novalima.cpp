/*
 * Issues, queries and cancels Nova Lima's NFS-e for one invoice at a time through the shared
 * engine. Configura comes first, since it sets the environment, folders and attempts the other
 * operations rely on. A send draws its numbers, builds and records the RPS, transmits the batch
 * and polls until an NFS-e is stored; a failed transmission falls back to a query by RPS. The
 * query paths meet in armazena, which writes the NFS-e into the invoice and its XML to disk. Log
 * and reply lines pass through semSegredos, which masks the secrets prestador() loaded.
 */
#include "nfse_transmission/novalima/tfrmnfse_novalima.h"

#include "core/datamodule/parametrossegredo.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/cpfcnpj.h"
#include "core/routines/datas.h"
#include "core/routines/log.h"
#include "core/routines/texto.h"
#include "invoices/nfse/codigosnfse.h"
#include "invoices/nfse/configuranfse.h"
#include "invoices/nfse/emailnfse.h"
#include "invoices/rules/textonfse.h"
#include "nfse_transmission/data/dadosnfse.h"
#include "nfse_transmission/data/notanfsenovalima.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"

#include <QDir>
#include <QFile>

namespace lavrix::nfse_transmission {

namespace {

// Configura turns the batch signature off when the configured municipality equals this code.
constexpr int kNovaLimaIbge = 3144805;

// Trimmed, so the callers can treat a parameter holding only blanks as one not filled in.
QString parametroNL(const char* sigla) { return core::datamGer().LeParametroTexto(QString::fromLatin1(sigla)).trimmed(); }

QString entreAspas(const QString& t) { return QLatin1Char('\'') + t + QLatin1Char('\''); }

// An empty folder stays empty instead of becoming "/", which would mean the root and defeat
// Configura's test for its fallback.
QString comBarraNL(const QString& pasta)
{
    if (pasta.isEmpty()) return {};
    QString p = QDir::fromNativeSeparators(pasta);
    return p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/');
}

// "Foram selecionadas Notas de Unidades diferentes, ..." for the first field that differs.
QString diferencaUnidades(const UnidadePrestadorNL& a, const UnidadePrestadorNL& b)
{
    const QString inicio = QStringLiteral("Foram selecionadas Notas de Unidades diferentes, portanto há mais de ");
    const QString fim = QStringLiteral(" de Prestador de Serviço, impossível prosseguir. Selecione apenas Notas de uma mesma "
                                       "Unidade a cada execução do processo.");
    // The order decides the message: units that differ in both CNPJ and registration are reported
    // for the CNPJ alone. An empty answer means the two agree in all three fields.
    if (a.cnpj != b.cnpj) return inicio + QStringLiteral("um CNPJ") + fim;
    if (a.inscricao != b.inscricao) return inicio + QStringLiteral("uma Inscrição Municipal") + fim;
    if (a.municipio != b.municipio) return inicio + QStringLiteral("um Código de Município") + fim;
    return {};
}

// Answers the message for the first field left empty, or an empty text when the unit has all
// three.
QString unidadeIncompleta(const UnidadePrestadorNL& u)
{
    const QString inicio = QStringLiteral("A unidade ") + u.descricao +
                           QStringLiteral(" está com a opção \"Usar os dados desta unidade automaticamente\" marcada, mas não foi ");
    const QString fim = QStringLiteral(" desta unidade. Favor verificar. Processo cancelado.");
    if (u.cnpj.isEmpty()) return inicio + QStringLiteral("preenchido o CNPJ") + fim;
    if (u.inscricao.isEmpty()) return inicio + QStringLiteral("preenchida a Inscrição Municipal") + fim;
    if (u.municipio.isEmpty()) return inicio + QStringLiteral("preenchido o Código do Município") + fim;
    return {};
}

// An invalid date becomes an empty text, which is how a reply without an emission date reaches the
// invoice's record.
QString dataBR(const QDateTime& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

} // namespace

TfrmNFSe_NovaLima::TfrmNFSe_NovaLima(db::Database& db, invoices::NfseEngine& motor) : m_db(db), m_motor(motor) {}

void TfrmNFSe_NovaLima::Configura(bool homologacao, const QString& pastaSalvar)
{
    // The city's general settings are loaded first because the assignments below override them;
    // moved further down, this call could undo them.
    invoices::ConfiguraNFSeCidade(m_db, m_motor, QStringLiteral("2"), false);
    invoices::DefineAmbienteNFSe(m_motor, homologacao);
    rgTipoAmb = homologacao ? 1 : 0;
    invoices::ConfiguracaoNFSe& c = m_motor.configuracao;
    m_pastaSalvar = comBarraNL(pastaSalvar);
    // Without a folder from the caller the engine's current XML folder is taken, hence after the
    // settings were loaded.
    if (m_pastaSalvar.isEmpty()) m_pastaSalvar = comBarraNL(m_motor.pastaXmlAtual);
    // All kinds of file share one folder; armazena adds its "NFSeGeradas/" below the same
    // m_pastaSalvar.
    c.pastaXml = c.pastaLog = c.pastaNFSe = c.pastaRps = c.pastaGeradas = m_pastaSalvar;
    c.subpastaMensal = false;
    c.prefixoLiteral = false;
    c.salvarGeral = c.salvarWebServices = c.salvarDocumentos = true;
    bool numero = false;
    c.municipio = parametroNL("RPS_NL_Codigo_Municipio").toInt(&numero);
    // A parameter that is no number gives 0, which cannot equal kNovaLimaIbge, so the signature
    // then stays as the general settings left it.
    if (!numero) c.municipio = 0;
    c.mostrarMensagens = false;
    // The upper limit of the two loops that query a batch.
    c.tentativas = 10;
    c.assinaRps = false;
    c.consultaAposEnvio = false;
    // Only ever switches the batch signature off; for another municipality the loaded choice
    // stands.
    if (c.municipio == kNovaLimaIbge) c.assinaLote = false;
}

// edtNF may hold the number in quotes, as '123'. They are removed here for the database calls, and
// entreAspas puts them back for log lines.
QString TfrmNFSe_NovaLima::nota() const { return QString(edtNF).remove(QLatin1Char('\'')).trimmed(); }

// The secrets are known only after prestador() has run; until then both members are empty and the
// text passes unchanged.
QString TfrmNFSe_NovaLima::semSegredos(QString texto) const
{
    // An empty secret has to be skipped, because replacing an empty text would insert the mask
    // between all the characters.
    for (const QString* s : {&m_senha, &m_fraseSecreta})
        if (!s->isEmpty()) texto.replace(*s, QStringLiteral("********"));
    return texto;
}

void TfrmNFSe_NovaLima::log(const QString& linha) const { core::GravaLog(QString(), QStringLiteral("LogNFSe"), semSegredos(linha)); }

void TfrmNFSe_NovaLima::logModo() const
{
    log(homologacao() ? QStringLiteral("Modo = HOMOLOGAÇÃO ") : QStringLiteral("Modo = PRODUÇÃO "));
}

// The newest line goes to the front of resposta, while aoResponder, when set, receives that line
// alone; both get the masked text.
void TfrmNFSe_NovaLima::responde(const QString& linha)
{
    const QString l = semSegredos(linha);
    resposta.prepend(l);
    if (aoResponder) aoResponder(l);
}

// Other methods call this with the text of a caught exception, so that it reaches the log and the
// reply lines alike.
void TfrmNFSe_NovaLima::ACBrNFSe1GerarLog(const QString& mensagem)
{
    if (mensagem.isEmpty()) return;
    log(QStringLiteral(" Log Componente [ ") + mensagem + QStringLiteral("]"));
    responde(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral("  > ") + mensagem +
             QLatin1Char('\n'));
}

// Loads both secrets into the members semSegredos masks, so it must run before any text that could
// carry them is logged. They are read again at each call, so a changed parameter takes effect with
// the next request.
invoices::PrestadorNFSe TfrmNFSe_NovaLima::prestador()
{
    m_senha = core::LeParametroSegredo(m_db, QStringLiteral("Senha_NovaLima"));
    m_fraseSecreta = core::LeParametroSegredo(m_db, QStringLiteral("FraseSecreta_NovaLima"));
    invoices::PrestadorNFSe p;
    p.cnpj = core::ApenasNumeros(parametroNL("CNPJ_NovaLima"));
    p.inscricaoMunicipal = core::ApenasNumeros(parametroNL("InscricaoM_NL"));
    p.codigoMunicipio = core::ApenasNumeros(parametroNL("RPS_NL_Codigo_Municipio"));
    p.senha = m_senha;
    p.fraseSecreta = m_fraseSecreta;
    return p;
}

// Settles one provider for the invoice and leaves it in the fields ending in Prestador. The
// automatic units must be complete and agree among themselves; when NotasSemUnidadeRps counts the
// invoice, the parameters must be filled and agree with them too. A conflict shows its message and
// answers false, and the fields may by then hold data already, so they count only after true.
bool TfrmNFSe_NovaLima::ValidaPrestadorNovaLima()
{
    const QString n = nota();
    const auto falha = [](const QString& texto) {
        ui::showMessage(texto);
        return false;
    };
    std::optional<UnidadePrestadorNL> anterior;
    for (const UnidadePrestadorNL& u : UnidadesAutomaticasNotaNL(m_db, n)) {
        const QString incompleta = unidadeIncompleta(u);
        if (!incompleta.isEmpty()) return falha(incompleta);
        // Comparing each unit with the one before it is enough: if neighbours are equal, all are,
        // and the first difference ends the check.
        if (anterior) {
            const QString diferente = diferencaUnidades(*anterior, u);
            if (!diferente.isEmpty()) return falha(diferente);
        }
        anterior = u;
    }
    if (anterior) {
        // Reduced to digits so that punctuation does not matter in the comparison with the
        // parameters below: "12.345-6" and "123456" are the same registration.
        cnpjPrestador = core::ApenasNumeros(anterior->cnpj);
        inscricaoPrestador = core::ApenasNumeros(anterior->inscricao);
        municipioPrestador = core::ApenasNumeros(anterior->municipio);
        sociosPrestador = anterior->socios;
    }
    if (NotasSemUnidadeRps(m_db, {n}) > 0) {
        const QString cnpj = parametroNL("CNPJ_NovaLima");
        const QString inscricao = parametroNL("InscricaoM_NL");
        const QString municipio = parametroNL("RPS_NL_Codigo_Municipio");
        if (cnpj.isEmpty() || inscricao.isEmpty() || municipio.isEmpty())
            return falha(QStringLiteral("Não foi possível encontrar o CNPJ, Inscrição Municipal ou Código do Município do "
                                        "Prestador de Serviços em Nova Lima. Verifique se os parâmetros estão cadastrados "
                                        "corretamente."));
        const QString fim = QStringLiteral(" para o Prestador de Serviços. Impossível prosseguir. Você deve selecionar notas "
                                           "com Unidades iguais a cada execução do processo.");
        // Units and parameters together must still describe a single provider; with no unit found,
        // the parameters alone supply it.
        if (anterior) {
            if (cnpjPrestador != core::ApenasNumeros(cnpj)) return falha(QStringLiteral("Foi encontrado mais de um CNPJ") + fim);
            if (inscricaoPrestador != core::ApenasNumeros(inscricao))
                return falha(QStringLiteral("Foi encontrada mais de uma Inscrição Municipal") + fim);
            if (municipioPrestador != core::ApenasNumeros(municipio))
                return falha(QStringLiteral("Foi encontrado mais de um Código do Município") + fim);
        } else {
            cnpjPrestador = core::ApenasNumeros(cnpj);
            inscricaoPrestador = core::ApenasNumeros(inscricao);
            municipioPrestador = core::ApenasNumeros(municipio);
        }
        // Takes the place of the text a unit supplied. PreencheRPSNovaLima appends it to the
        // service description.
        sociosPrestador = PrestadorDaFirma(m_db).value_or(DadosPrestadorNFSe{}).socios;
    }
    return true;
}

// Asked for once per send and handed on as text, because the same number has to stand in the
// batch, in the invoice and in the query by RPS that follows a failure.
QString TfrmNFSe_NovaLima::ProximoRPSNovaLima()
{
    return QString::number(ProximoContadorParametroNL(m_db, QStringLiteral("RPS_NL_Ultimo_Numero")));
}

QString TfrmNFSe_NovaLima::ProximoLoteNovaLima()
{
    return QString::number(ProximoContadorParametroNL(m_db, QStringLiteral("RPS_NL_Ultimo_Lote")));
}

// Turns the sign of the digits for ArredondaValor: the ISS passes -2 here, and the rounding is
// asked for with 2.
Currency TfrmNFSe_NovaLima::RoundTo5(Currency valor, int digitos) { return invoices::ArredondaValor(-digitos, valor); }

// Rebuilds m_lote with this one RPS. False means the provider was refused and the user has been
// told; an invoice that cannot be read throws ErroNFSe. In both cases m_lote is left as it was.
bool TfrmNFSe_NovaLima::PreencheRPSNovaLima(const QString& numeroRps, const QString& numeroLote)
{
    if (!ValidaPrestadorNovaLima()) return false;
    const auto dados = LeDadosRpsNL(m_db, nota());
    if (!dados) throw invoices::ErroNFSe(QStringLiteral("Nota fiscal não encontrada: ") + nota());
    const DadosRpsNL& d = *dados;
    const invoices::PrestadorNFSe p = prestador();

    m_lote = {};
    m_lote.numeroLote = numeroLote;
    m_lote.prestador = p;
    invoices::RpsNFSe r;
    r.numero = numeroRps;
    r.serie = QStringLiteral("A");
    r.tipo = QString::number(d.tipo);
    r.dataEmissao = d.dataEmissao;
    r.competencia = d.dataCompetencia.date();  // invalid without one: the emission's date
    r.naturezaOperacao = d.naturezaOperacao;
    r.regimeEspecialTributacao = 1;  // the municipal micro-enterprise regime, always
    r.optanteSimplesNacional = d.optanteSimples == 1;
    r.incentivadorCultural = d.incentivadorCultural == 1;
    r.producao = !homologacao();
    r.status = 1;

    r.valorServicos = d.valorServicos;
    r.valorDeducoes = d.valorDeducoes;
    r.valorPis = d.valorPis;
    r.valorCofins = d.valorCofins;
    r.valorInss = d.valorInss;
    r.valorIr = d.valorIr;
    r.valorCsll = d.valorCsll;
    r.outrasRetencoes = d.outrasRetencoes;
    r.descontoIncondicionado = d.descontoIncondicionado;
    r.descontoCondicionado = d.descontoCondicionado;
    r.issRetido = d.issRetido;
    // The conditional discount does not lower the base. Services of 1000.00 with deductions of
    // 100.00 and an unconditional discount of 50.00 give a base of 850.00.
    r.baseCalculo = r.valorServicos - r.valorDeducoes - r.descontoIncondicionado;
    // The invoice holds the rate in percent and the RPS as a fraction: 5 becomes 0.05. The ISS
    // below starts from the percentage again and multiplies by 0.01 in currency.
    r.aliquota = d.aliquota / 100.0;
    // The ISS of the base at the rate, on the currency's exact product.
    const Currency iss =
        RoundTo5(r.baseCalculo * Currency::fromDouble(d.aliquota) * Currency::fromDouble(0.01), -2);
    // The same amount goes to one field or the other: a base of 850.00 at 5 percent gives 42.50,
    // as the provider's own ISS or, when withheld, as withheld ISS, and the other field is zero.
    r.valorIss = r.issRetido ? Currency() : iss;
    r.valorIssRetido = r.issRetido ? iss : Currency();
    // Only a withheld ISS lowers the net value, and the deductions do not. With services of
    // 1000.00, an unconditional discount of 50.00, 42.50 withheld and nothing else, the net value
    // is 907.50.
    r.valorLiquido = r.valorServicos - r.valorPis - r.valorCofins - r.valorInss - r.valorIr - r.valorCsll -
                     r.outrasRetencoes - r.valorIssRetido - r.descontoIncondicionado - r.descontoCondicionado;

    r.itemListaServico = parametroNL("TipoServicoNovaLima");
    r.codigoCnae = parametroNL("CodigoCNAENovaLima");
    QString descricao = d.descricaoItens;
    // The separator stands only between two texts: "Consultoria" with the note "Maio" gives
    // "Consultoria - Maio", while a note without items stands alone.
    if (!d.observacao.trimmed().isEmpty())
        descricao += (descricao.isEmpty() ? QString() : QStringLiteral(" - ")) + d.observacao.trimmed();
    descricao += sociosPrestador.trimmed();
    // The cut applies to the assembled text, so a long description loses its end first, which is
    // where the partners' text stands.
    r.discriminacao = invoices::RemoveAcentosNFSe(descricao.left(2000));
    r.codigoMunicipio = parametroNL("RPS_NL_Codigo_Municipio");
    r.exigibilidadeIss = 1;
    r.retencaoPeloTomador = true;
    r.numeroProcesso = d.processoSuspensao;
    r.codigoPais = QStringLiteral("1058");
    r.municipioIncidencia = d.codigoMunicipioIncidencia.toInt();  // "-0000" gives 0
    r.orgaoGeradorUf = QStringLiteral("31");

    invoices::TomadorNFSe& t = r.tomador;
    QString documento = core::ApenasNumeros(d.tCpfCnpj);
    // For one installation only, an invoice without the taker's document borrows the client's,
    // provided that one passes the CPF/CNPJ check. Elsewhere the document stays empty.
    if (documento.isEmpty() && core::datamGer().instalacao() == QLatin1String("Marvik") &&
        core::VerificaCPFCNPJ(d.cnpjCpfCliente))
        documento = core::ApenasNumeros(d.cnpjCpfCliente);
    t.cpfCnpj = documento;
    t.inscricaoMunicipal = core::ApenasNumeros(d.tInscricaoMunicipal);
    t.razaoSocial = d.razaoSocial;
    t.endereco = invoices::RemoveAcentosNFSe(d.endereco);
    t.numero = d.numero;
    t.complemento = invoices::RemoveAcentosNFSe(d.complemento);
    t.bairro = invoices::RemoveAcentosNFSe(d.bairro);
    t.codigoMunicipio = d.codigoMunicipio;
    t.uf = d.uf;
    t.cep = core::ApenasNumeros(d.cep);
    t.telefone = core::ApenasNumeros(d.fone);
    t.email = d.email;
    m_lote.rps << r;
    return true;
}

// The failure travels through the ini file, from where the send reads it back for the invoice.
// simplified() folds line breaks and runs of blanks, so the message fits on one line.
void TfrmNFSe_NovaLima::registraFalha(const QString& codigo, const QString& mensagem)
{
    core::GravaIniNFSe(QStringLiteral("CodRetorno"), semSegredos(codigo));
    core::GravaIniNFSe(QStringLiteral("Retorno"), semSegredos(mensagem).simplified());
}

// Stores the first NFS-e of a reply, so the caller must have checked that the list is not empty.
// The invoice is written first and the XML only after that succeeded. False means the invoice was
// not written, and the polling loops then use their next attempt.
bool TfrmNFSe_NovaLima::armazena(const invoices::RespostaNFSe& r, const QString& protocolo, bool consultaLote)
{
    const invoices::NFSeRetornada& f = r.nfse.first();
    // protocolo is empty from the batch queries; the queries by RPS pass a fixed marker in its
    // place.
    NFSeGravadaNL g{f.numeroNfse, f.codigoVerificacao, dataBR(f.dataEmissao),
                    core::DataISOParaBR(f.competencia.isValid() ? f.competencia.toString(Qt::ISODate) : QString()), protocolo};
    bool gravou = false;
    // An exception counts as not written: its text is logged and the method goes on to the same
    // false answer as a refused write.
    try {
        gravou = GravaNFSeNotaNL(m_db, nota(), g);
    } catch (const std::exception& e) {
        ACBrNFSe1GerarLog(QString::fromUtf8(e.what()));
    }
    if (!gravou) {
        // consultaLote affects nothing but this log text.
        log(consultaLote ? QStringLiteral("Erro ao gravar RPS da nota : ") + entreAspas(nota())
                         : QStringLiteral("Erro ao gravar NFSe no banco de dados."));
        return false;
    }
    responde(QStringLiteral("NFSe ") + f.numeroNfse + QStringLiteral(" Aprovada na Prefeitura ") + QLatin1Char('\n'));
    log(QStringLiteral("NFSe Gravada no Banco de dados."));
    const QString pasta = m_pastaSalvar + QStringLiteral("NFSeGeradas/");
    QDir().mkpath(pasta);
    const QString arquivo = pasta + QStringLiteral("NFSe") + f.numeroNfse + QStringLiteral(".XML");
    QFile x(arquivo);
    // A file that cannot be opened does not change the answer, since the invoice already holds its
    // NFS-e.
    if (x.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // The whole reply document is preferred; the XML of the single NFS-e serves when the reply
        // carries none.
        x.write(r.documento.isEmpty() ? f.xml : r.documento);
        // Closed before the next call, which gets only the path and therefore needs the bytes on
        // disk.
        x.close();
        invoices::GravaRetornoXMLNFSe(m_db, QStringLiteral("2"), arquivo);
        log(QStringLiteral("XML gravado em : ") + QDir::toNativeSeparators(arquivo));
    }
    // The RPS has its NFS-e now, so it leaves the batch held in memory.
    m_lote.rps.clear();
    return true;
}

// Serves both the button and the fallback after a failed send. marcador takes the protocol's place
// in what armazena writes.
void TfrmNFSe_NovaLima::consultaRps(const QString& numero, const QString& marcador)
{
    log(QStringLiteral("Consultando a RPS : ") + numero + QStringLiteral(" . . . . . . . . "));
    invoices::ConsultaRpsNFSe c;
    c.prestador = prestador();
    c.numero = numero;
    // Must be the series PreencheRPSNovaLima gives the RPS, or the query would ask for a different
    // one.
    c.serie = QStringLiteral("A");
    c.tipo = QStringLiteral("1");
    const invoices::RespostaNFSe r = m_motor.consultarPorRps(c);
    if (r.nfse.isEmpty()) {
        log(QStringLiteral("RPS não encontrada no servidor."));
        return;
    }
    // An entry without an NFS-e number leaves nothing to store, so the invoice stays as it is.
    if (r.nfse.first().numeroNfse.isEmpty()) return;
    log(QStringLiteral("RPS encontrada no servidor, sistema irá gravar no Banco de Dados"));
    armazena(r, marcador, false);
}

// Numbers are drawn first, then the RPS is built and recorded in the invoice, and only after that
// is the batch transmitted. A change must keep this order, because the later steps find the
// invoice's NFS-e by these numbers.
void TfrmNFSe_NovaLima::btnGerarEnviarLoteClick()
{
    const QString n = nota();
    const QString numeroLote = ProximoLoteNovaLima();
    const QString numeroRps = ProximoRPSNovaLima();
    core::GravaIniNFSe(QStringLiteral("EnvioLote"), numeroLote);
    core::GravaIniNFSe(QStringLiteral("EnvioRPS"), numeroRps);
    core::GravaIniNFSe(QStringLiteral("NumeroLavrix"), n);

    const QString servico = parametroNL("TipoServicoNovaLima");
    // A missing service code ends this call only, while a refused provider below throws and ends
    // the caller's run as well.
    if (servico.isEmpty()) {
        ui::warning(QStringLiteral("Código do serviço não cadastrado, favor verificar na tela de parâmetros (ABA NFSE - Nova Lima)"));
        return;
    }
    // A refused provider ends the caller's run too (its message was shown).
    if (!PreencheRPSNovaLima(numeroRps, numeroLote)) throw ui::Abort();

    log(QString(72, QLatin1Char('*')));
    log(QString());
    logModo();
    log(QStringLiteral("Preparando Envio NFSe : ") + entreAspas(n));
    GravaAmbienteNL(m_db, n, homologacao());
    InsereListaServicoNL(m_db, servico);
    bool gravou = false;
    try {
        gravou = GravaRpsNotaNL(m_db, n, numeroRps, numeroLote, servico, parametroNL("CodigoCNAENovaLima"));
    } catch (const std::exception& e) {
        ACBrNFSe1GerarLog(QString::fromUtf8(e.what()));
    }
    // Nothing is transmitted unless the invoice holds its RPS and batch numbers; an NFS-e issued
    // without them could not be traced back to it.
    if (!gravou) {
        log(QStringLiteral("Erro ao gravar RPS da nota : ") + entreAspas(n));
        return;
    }
    log(QStringLiteral("RPS Gerado : ") + numeroRps + QStringLiteral(" - Lote Gerado :") + numeroLote);

    core::GravaIniNFSe(QStringLiteral("Status"), QStringLiteral("Enviando"));
    // The texts of the previous send are cleared, so what stands there later comes from this one.
    core::GravaIniNFSe(QStringLiteral("Retorno"), QString());
    core::GravaIniNFSe(QStringLiteral("Protocolo"), QString());
    log(QStringLiteral("Enviando Lote ") + numeroLote);

    invoices::RespostaNFSe r;
    bool falhou = false;
    try {
        r = m_motor.enviarLote(m_lote);
        // A message is a failure only when it is no alert and no protocol came. With a protocol
        // the batch was received, and the polling below finds out its result. The first such
        // message is the one recorded.
        for (const invoices::MensagemNFSe& m : r.mensagens)
            if (!m.alerta && r.protocolo.isEmpty()) {
                falhou = true;
                registraFalha(m.codigo, m.mensagem);
                break;
            }
    } catch (const invoices::ErroNFSe& e) {
        // The client's own failure: its code and text for the invoice.
        falhou = true;
        ACBrNFSe1GerarLog(QString::fromUtf8(e.what()));
        registraFalha(QStringLiteral("-1"), QString::fromUtf8(e.what()));
    }

    if (falhou) {
        log(QStringLiteral("** Ocorreu um erro ao enviar a NFSe...... **"));
        // Read back instead of reused, so the invoice gets the masked single-line text that
        // registraFalha wrote.
        const QString codigo = core::LeIniNFSe(QStringLiteral("CodRetorno"));
        const QString mensagem = core::LeIniNFSe(QStringLiteral("Retorno"));
        GravaRetornoNotaNL(m_db, n, codigo, mensagem, false);
        log(codigo + QStringLiteral(" - ") + mensagem);
        log(QStringLiteral("O sistema irá consultar a NFSe pelo RPS, aguarde...."));
        // The city may have issued the NFS-e although the send failed, for instance when only the
        // reply was lost, so it is asked by RPS before the send ends.
        consultaRps(numeroRps, QStringLiteral("99900000000"));
        return;
    }

    const QString protocolo = r.protocolo.trimmed();
    // Neither an error nor a protocol: there is nothing to query the batch with, so the send ends
    // here.
    if (protocolo.isEmpty()) {
        log(QStringLiteral("Protocolo NÃO ENCONTRADO do lote ") + numeroLote + QStringLiteral(". "));
        return;
    }
    log(QStringLiteral("Protocolo gerado do lote ") + numeroLote + QStringLiteral(" :  ") + protocolo);
    core::GravaIniNFSe(QStringLiteral("Protocolo"), protocolo);
    // Written before the polling, so the protocol is kept even when no attempt brings the NFS-e.
    GravaProtocoloNotaNL(m_db, n, numeroLote, protocolo);
    log(QStringLiteral("Protocolo ") + protocolo + QStringLiteral(" vinculado a NFSe "));
    // Left in the fields btnConsultarLoteClick reads, so the same batch can be queried again
    // later.
    edtNumLote = numeroLote;
    edtProtocolo = protocolo;

    invoices::PedidoConsultaLoteNFSe consulta;
    consulta.prestador = prestador();
    consulta.protocolo = core::ApenasNumeros(protocolo);
    consulta.numeroLote = numeroLote;
    // At least one query is made even if the setting is zero or negative.
    const int tentativas = std::max(1, m_motor.configuracao.tentativas);
    for (int tentativa = 1; tentativa <= tentativas; ++tentativa) {
        log(QStringLiteral("Iniciando consulta de retorno, número de tentativa(s) : ") + QString::number(tentativa));
        // The first wait gives the city time to process the batch; the later ones space the
        // repeated queries.
        ui::Aguarda(tentativa == 1 ? m_motor.configuracao.aguardarMs : m_motor.configuracao.intervaloMs);
        invoices::RespostaNFSe c;
        try {
            c = m_motor.consultarLote(consulta);
        } catch (const invoices::ErroNFSe& e) {
            ACBrNFSe1GerarLog(QString::fromUtf8(e.what()));
            registraFalha(QStringLiteral("-1"), QString::fromUtf8(e.what()));
            // Written at each failed query, so the invoice shows the latest failure while the loop
            // goes on with its next attempt.
            GravaRetornoNotaNL(m_db, n, core::LeIniNFSe(QStringLiteral("CodRetorno")), core::LeIniNFSe(QStringLiteral("Retorno")),
                               true);
            continue;
        }
        // Errors and an empty reply both count as no result yet and use up one attempt.
        if (!c.semErros() || c.nfse.isEmpty()) continue;
        log(QStringLiteral("Localizando objeto > "));
        const invoices::NFSeRetornada& f = c.nfse.first();
        if (f.numeroNfse.isEmpty()) continue;
        log(QStringLiteral("NFSe retornada [ Número gerado prefeitura :  ") + f.numeroNfse + QStringLiteral("]"));
        log(QStringLiteral("               [ Código Verificação :  ") + f.codigoVerificacao + QStringLiteral("]"));
        // Only a stored NFS-e ends the loop; if the write failed, the next attempt queries and
        // stores again.
        if (armazena(c, QString(), false)) break;
    }
}

// Queries the batch named by edtNumLote and edtProtocolo, which a send fills or the caller sets.
// Unlike the polling after a send, an exception of the engine is not caught here and ends the call
// at once.
void TfrmNFSe_NovaLima::btnConsultarLoteClick()
{
    logModo();
    invoices::PedidoConsultaLoteNFSe consulta;
    consulta.prestador = prestador();
    consulta.numeroLote = core::ApenasNumeros(edtNumLote);
    consulta.protocolo = core::ApenasNumeros(edtProtocolo);
    log(QStringLiteral("Iniciando Consulta do Lote ") + consulta.numeroLote + QStringLiteral(" e Protocolo : ") +
        consulta.protocolo);
    const int tentativas = std::max(1, m_motor.configuracao.tentativas);
    for (int tentativa = 1; tentativa <= tentativas; ++tentativa) {
        log(QStringLiteral("Consulta de retorno , número de tentativa(s) : ") + QString::number(tentativa));
        // The first query goes out without a wait, since the batch was sent by an earlier step.
        if (tentativa > 1) ui::Aguarda(m_motor.configuracao.intervaloMs);
        const invoices::RespostaNFSe c = m_motor.consultarLote(consulta);
        // Any message, even an alert, makes the attempt count as unanswered, also when an NFS-e
        // came with it. Code 999 changes only the wording in the log.
        if (!c.mensagens.isEmpty()) {
            const invoices::MensagemNFSe& m = c.mensagens.first();
            if (m.codigo == QLatin1String("999")) {
                log(QStringLiteral("Retorno  [ "));
                log(QStringLiteral("      Codigo    : ") + m.codigo);
                log(QStringLiteral("      Mensagem  : ") + m.mensagem);
            } else {
                log(QStringLiteral("Retorno com erro [ "));
                log(QStringLiteral("      Codigo do Erro : ") + m.codigo);
                log(QStringLiteral("      Mensagem do Erro : ") + m.mensagem);
            }
            log(QStringLiteral(" ] "));
            continue;
        }
        if (c.nfse.isEmpty() || c.nfse.first().numeroNfse.isEmpty()) continue;
        const invoices::NFSeRetornada& f = c.nfse.first();
        log(QStringLiteral("NFSe retornada [ Número gerado prefeitura :  ") + f.numeroNfse + QStringLiteral("]"));
        log(QStringLiteral("               [ Código Verificação :  ") + f.codigoVerificacao + QStringLiteral("]"));
        if (armazena(c, QString(), true)) break;
    }
    // Emptied whether or not an NFS-e was found.
    m_lote.rps.clear();
}

// The RPS comes from NumeroRPSConsulta, but what is found is stored in the invoice of edtNF, so
// both fields must refer to the same invoice before this is called.
void TfrmNFSe_NovaLima::btnConsultarNFSeRPSClick()
{
    const QString numero = core::ApenasNumeros(QString(NumeroRPSConsulta).remove(QLatin1Char('\'')));
    consultaRps(numero, QStringLiteral("9990000000000"));
}

// The city is asked first and the invoice is cancelled in the database only after an acceptance,
// so a refusal or an exception of the engine leaves it standing.
void TfrmNFSe_NovaLima::btnCancNFSeClick()
{
    const QString n = nota();
    logModo();
    log(QStringLiteral("Localizando NFSe de número  : ") + entreAspas(n));
    const RpsNotaNL nf = LeRpsNotaNL(m_db, n);
    log(QStringLiteral("NF localizada > RPS : ") + nf.rps + QStringLiteral(" NFSe : ") + nf.numeroNfse);
    invoices::CancelamentoNFSe pedido;
    pedido.prestador = prestador();
    pedido.numeroNfse = nf.numeroNfse;
    // Reduced to digits first, because toInt gives 0 for a text with punctuation.
    pedido.municipio = core::ApenasNumeros(parametroNL("RPS_NL_Codigo_Municipio")).toInt();
    pedido.codigoCancelamento = QStringLiteral("1");
    pedido.numeroRps = nf.rps;
    pedido.serieRps = QStringLiteral("A");
    log(QStringLiteral("Enviando Pedido de Cancelamento > RPS(") + nf.rps + QStringLiteral(")"));
    const invoices::RespostaNFSe r = m_motor.cancelar(pedido);
    // What counts as an acceptance depends on the provider, so the test receives it along with the
    // reply.
    if (!invoices::CancelamentoAceitoNFSe(m_motor.configuracao.provedor, r)) return;
    CancelaNotaNL(m_db, n);
    // A reply without a valid moment still counts as accepted; the log line then ends with an
    // empty date.
    log(QStringLiteral("Nota Fiscal Cancelada com sucesso > Codigo Cancelamento : ") + pedido.codigoCancelamento +
        QStringLiteral(" Dh : ") +
        (r.dataHoraCancelamento.isValid() ? r.dataHoraCancelamento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString()));
}

} // namespace lavrix::nfse_transmission
