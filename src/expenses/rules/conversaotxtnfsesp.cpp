/*
 * Turns the fixed-position lines of a municipal text export into XML documents, one per record
 * line. The converter at the end walks the chosen files; for each, TransformarTXT_XML decodes the
 * whole text, parses the records, fills their computed fields and then hands the list to
 * MontarXML, which looks up the issuing unit's settings and writes. One name generator and one
 * result object serve the whole run, so names stay distinct and messages accumulate. Amounts
 * travel as texts of whole cents and become decimal texts when the XML is built.
 */
#include "expenses/rules/conversaotxtnfsesp.h"

#include "core/files/registrotransferencia.h"
#include "core/routines/localsettings.h"
#include "core/routines/texto.h"
#include "core/session.h"
#include "platform/ui/prompt.h"
#include "platform/xml/xmlwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace lavrix::expenses {

namespace {

const QString kNamespaceNFSeSP = QStringLiteral("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd");
const QString kSemMunicipioNFSeSP = QStringLiteral("0000000");

// The field at the 1-based position, trimmed; empty past the line's end.
QString campoTXT_NFSe(const QString& linha, int posicao, int tamanho) { return linha.mid(posicao - 1, tamanho).trimmed(); }

// Cents as a 64-bit integer. Empty or non-numeric text gives 0, so an amount missing from a short
// line counts as zero instead of stopping the conversion.
qint64 centavosTXT_NFSe(const QString& texto) { return texto.trimmed().toLongLong(); }

QString mensagemNaoTXT(const QString& arquivo)
{
    return QStringLiteral("O arquivo \"") + arquivo + QString::fromUtf8("\" não é do tipo TXT.");
}

// Decoding comes before the fields are cut, because positions count characters of the decoded
// text. A UTF-8 file read as Windows-1252 would turn an accented letter into two characters and
// shift the later fields of that line.
QString decodificaTXT_NFSe(const QByteArray& bytes, const QString& codificacao)
{
    const QString nome = codificacao.trimmed();
    // The default code page has its own decoder: which names QStringDecoder accepts beyond the
    // Unicode encodings and Latin-1 depends on how Qt was built.
    if (nome.isEmpty() || nome.compare(QLatin1String("Windows-1252"), Qt::CaseInsensitive) == 0
        || nome.compare(QLatin1String("cp1252"), Qt::CaseInsensitive) == 0)
        return core::DeWindows1252(bytes);
    QStringDecoder d(nome.toLatin1().constData());
    // A name Qt does not know falls back to Windows-1252, so a mistyped setting does not stop the
    // import.
    if (!d.isValid()) return core::DeWindows1252(bytes);
    return d.decode(bytes);
}

// Writes two sibling elements, the address and an empty contact, and closes both, so the writer is
// back inside the caller's element. The provider and the taker share it; the caller strips accents
// beforehand where it wants that.
void enderecoNFSeSP(xml::XmlWriter& w, const QString& tipo, const QString& logradouro, const QString& numero,
                    const QString& complemento, const QString& bairro, const QString& municipio, const QString& uf,
                    const QString& cep)
{
    w.startElement(QStringLiteral("Endereco"));
    w.textElement(QStringLiteral("Endereco"), tipo + QLatin1Char(' ') + logradouro);
    w.textElement(QStringLiteral("Numero"), numero);
    w.textElement(QStringLiteral("Complemento"), complemento);
    w.textElement(QStringLiteral("Bairro"), bairro);
    w.textElement(QStringLiteral("CodigoMunicipio"), municipio);
    w.textElement(QStringLiteral("Uf"), uf);
    w.textElement(QStringLiteral("Cep"), cep);
    w.endElement();
    w.startElement(QStringLiteral("Contato"));
    w.endElement();
}

} // namespace

// The two numbers overlap in the line: the CPF is the last 11 characters (522 to 532) of the 14
// read as CNPJ (519 to 532). A kind other than "1", the empty one included, selects the full 14.
QString TTXT_NFSe::documentoTomador() const { return tipoDocumentoTomador == QLatin1String("1") ? cpfTomador : cnpjTomador; }

// Positions are 1-based, and gaps between them are left unread, as position 70 between the
// provider's registration (62 to 69) and CNPJ (from 71). Nothing is validated here: a shifted line
// gives wrong texts, not an error.
TTXT_NFSe LeRegistroTXT_NFSe(const QString& l)
{
    TTXT_NFSe r;
    r.tipoRegistro = campoTXT_NFSe(l, 1, 1);
    r.numeroNFSe = core::RetiraZerosEsquerda(campoTXT_NFSe(l, 2, 8));
    r.dataHoraEmissao = campoTXT_NFSe(l, 10, 14);
    r.codigoVerificacao = campoTXT_NFSe(l, 24, 8);
    r.tipoRps = campoTXT_NFSe(l, 32, 5);
    r.serieRps = campoTXT_NFSe(l, 37, 5);
    r.numeroRps = core::RetiraZerosEsquerda(campoTXT_NFSe(l, 42, 12));
    r.dataRps = campoTXT_NFSe(l, 54, 8);
    r.inscricaoPrestador = campoTXT_NFSe(l, 62, 8);
    r.cnpjPrestador = campoTXT_NFSe(l, 71, 14);
    r.razaoPrestador = campoTXT_NFSe(l, 85, 75);
    r.tipoEnderecoPrestador = campoTXT_NFSe(l, 160, 3);
    r.enderecoPrestador = campoTXT_NFSe(l, 163, 50);
    r.numeroEnderecoPrestador = campoTXT_NFSe(l, 213, 10);
    r.complementoPrestador = campoTXT_NFSe(l, 223, 30);
    r.bairroPrestador = campoTXT_NFSe(l, 253, 30);
    r.cidadePrestador = campoTXT_NFSe(l, 283, 50);
    r.ufPrestador = campoTXT_NFSe(l, 333, 2);
    r.cepPrestador = campoTXT_NFSe(l, 335, 8);
    r.campo418 = campoTXT_NFSe(l, 418, 1);
    r.valorServicos = campoTXT_NFSe(l, 448, 15);
    r.campo478 = campoTXT_NFSe(l, 478, 5);
    r.issRetido = campoTXT_NFSe(l, 517, 1);
    r.tipoDocumentoTomador = campoTXT_NFSe(l, 518, 1);
    r.cnpjTomador = campoTXT_NFSe(l, 519, 14);
    r.cpfTomador = campoTXT_NFSe(l, 522, 11);
    r.campo533 = campoTXT_NFSe(l, 533, 8);
    r.razaoTomador = campoTXT_NFSe(l, 553, 75);
    r.tipoEnderecoTomador = campoTXT_NFSe(l, 628, 3);
    r.enderecoTomador = campoTXT_NFSe(l, 631, 50);
    r.numeroEnderecoTomador = campoTXT_NFSe(l, 681, 10);
    r.complementoTomador = campoTXT_NFSe(l, 691, 30);
    r.bairroTomador = campoTXT_NFSe(l, 721, 30);
    r.cidadeTomador = campoTXT_NFSe(l, 751, 50);
    r.ufTomador = campoTXT_NFSe(l, 801, 2);
    r.cepTomador = campoTXT_NFSe(l, 803, 8);
    r.valorPis = campoTXT_NFSe(l, 1037, 15);
    r.valorCofins = campoTXT_NFSe(l, 1052, 15);
    r.valorIr = campoTXT_NFSe(l, 1082, 15);
    r.valorCsll = campoTXT_NFSe(l, 1097, 15);
    r.discriminacao = campoTXT_NFSe(l, 1373, 2000);
    return r;
}

QStringList LinhasRegistroTXT_NFSe(const QString& texto)
{
    // A text ending in a line break splits into one extra empty piece. With a header, two records,
    // a trailer and a final break there are five pieces, four after the trimming, and the loop
    // below visits indexes 1 and 2.
    QStringList linhas = texto.split(QLatin1Char('\n'));
    for (QString& l : linhas)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    // A final line break closes the trailer; it does not open another line.
    while (!linhas.isEmpty() && linhas.constLast().isEmpty()) linhas.removeLast();
    QStringList registros;
    // The header and trailer are recognised by position, not by content, so a text of fewer than
    // three lines gives no records.
    for (qsizetype i = 1; i + 1 < linhas.size(); ++i)
        if (linhas[i].startsWith(QLatin1Char('2'))) registros << linhas[i];
    return registros;
}

// The ISS takes no part in the net value. With a service of 150000 and deductions of 975, 4500,
// 2250 and 1500 the result is "140775", which the "V" format later writes as "1407.75".
QString RetornaValorLiquidoNF(const QString& servico, const QString& pis, const QString& cofins, const QString& ir,
                              const QString& csll)
{
    return QString::number(centavosTXT_NFSe(servico)
                           - (centavosTXT_NFSe(pis) + centavosTXT_NFSe(cofins) + centavosTXT_NFSe(ir) + centavosTXT_NFSe(csll)));
}

QString RetornaConteudoFormatado(const QString& texto, const QString& tipo)
{
    if (tipo == QLatin1String("D")) {
        // Without this an empty date would come out as "//".
        if (texto.isEmpty()) return {};
        QString d = texto.left(4) + QLatin1Char('/') + texto.mid(4, 2) + QLatin1Char('/') + texto.mid(6, 2);
        // The length alone decides whether a time follows: "20240315" gives "2024/03/15",
        // "20240315103000" gives "2024/03/15 10:30:00".
        if (texto.size() > 8)
            d += QLatin1Char(' ') + texto.mid(8, 2) + QLatin1Char(':') + texto.mid(10, 2) + QLatin1Char(':') + texto.mid(12, 2);
        return d;
    }
    if (tipo == QLatin1String("V")) {
        const qint64 c = centavosTXT_NFSe(texto);
        // The sign is set aside and put back at the end, because integer division would lose it
        // for less than one real: -50 cents has 0 whole reais and must read "-0.5".
        const qint64 a = c < 0 ? -c : c;
        QString v = QString::number(a / 100);
        const qint64 fracao = a % 100;
        // A fraction not ending in 0 needs both digits, zero-padded, or 5 cents would read as 50:
        // 150005 gives "1500.05", 150050 gives "1500.5" and 150000 gives "1500".
        if (fracao % 10 != 0)
            v += QLatin1Char('.') + QStringLiteral("%1").arg(fracao, 2, 10, QLatin1Char('0'));
        else if (fracao != 0)
            v += QLatin1Char('.') + QString::number(fracao / 10);
        return c < 0 ? QLatin1Char('-') + v : v;
    }
    return texto;
}

// Only the arguments of the chosen kind are used: "P" reads the CNPJ, "T" the city and state, so
// callers pass the others empty. Another kind gets the fallback code.
QString RetornaCodigoMunicipio(db::Database& db, const QString& cnpj, const QString& cidade, const QString& tipo,
                               const QString& uf)
{
    QString codigo;
    if (tipo == QLatin1String("P"))
        codigo = MunicipioUnidadePorCNPJ(db, core::ApenasNumeros(cnpj));
    else if (tipo == QLatin1String("T"))
        codigo = CodigoMunicipioPorNome(db, cidade, uf);
    return codigo.isEmpty() ? kSemMunicipioNFSeSP : codigo;
}

// Expects the three computed fields already filled: an empty net value would be written as "0"
// without any error.
QByteArray XmlNFSeSP(const TTXT_NFSe& r, const DadosNFUnidade& u)
{
    // For free texts such as names and streets; codes, numbers and dates are written as read.
    const auto plano = [](const QString& t) { return core::RemoveAcentos(t); };
    const auto valor = [](const QString& t) { return RetornaConteudoFormatado(t, QStringLiteral("V")); };
    xml::XmlWriter w(false);
    w.startElement(QStringLiteral("Nfse"), kNamespaceNFSeSP);
    w.attribute(QStringLiteral("versao"), QStringLiteral("1.00"));
    w.startElement(QStringLiteral("InfNfse"));
    w.attribute(QStringLiteral("Id"), QStringLiteral("nfse"));
    w.textElement(QStringLiteral("Numero"), r.numeroNFSe);
    w.textElement(QStringLiteral("CodigoVerificacao"), r.codigoVerificacao);
    w.textElement(QStringLiteral("DataEmissao"), RetornaConteudoFormatado(r.dataHoraEmissao, QStringLiteral("D")));
    w.startElement(QStringLiteral("IdentificacaoRps"));
    w.textElement(QStringLiteral("Numero"), r.numeroRps);
    w.textElement(QStringLiteral("Serie"), r.serieRps);
    w.textElement(QStringLiteral("Tipo"), r.tipoRps);
    w.endElement();
    w.textElement(QStringLiteral("DataEmissaoRps"), RetornaConteudoFormatado(r.dataRps, QStringLiteral("D")));
    w.textElement(QStringLiteral("NaturezaOperacao"), u.naturezaOperacao);
    w.textElement(QStringLiteral("RegimeEspecialTributacao"), u.regimeTributacao);
    w.textElement(QStringLiteral("OptanteSimplesNacional"), u.optanteSimples);
    w.textElement(QStringLiteral("IncentivadorCultural"), u.incentivoCultural);
    w.textElement(QStringLiteral("Competencia"), r.dataHoraEmissao);

    w.startElement(QStringLiteral("Servico"));
    w.startElement(QStringLiteral("Valores"));
    w.textElement(QStringLiteral("ValorServicos"), valor(r.valorServicos));
    w.textElement(QStringLiteral("ValorPis"), valor(r.valorPis));
    w.textElement(QStringLiteral("ValorCofins"), valor(r.valorCofins));
    w.textElement(QStringLiteral("ValorIr"), valor(r.valorIr));
    w.textElement(QStringLiteral("ValorCsll"), valor(r.valorCsll));
    w.textElement(QStringLiteral("IssRetido"), r.issRetido);
    // The calculation base is the gross service value; no deduction is applied to it.
    w.textElement(QStringLiteral("BaseCalculo"), valor(r.valorServicos));
    w.textElement(QStringLiteral("ValorLiquidoNfse"), valor(r.valorLiquido));
    w.endElement();
    w.textElement(QStringLiteral("ItemListaServico"), u.tipoServico);
    w.textElement(QStringLiteral("CodigoTributacaoMunicipio"), u.tributacao);
    w.textElement(QStringLiteral("Discriminacao"), plano(r.discriminacao));
    // This municipality comes from the unit's settings, while the one in the provider's address
    // below was found through the CNPJ.
    w.textElement(QStringLiteral("CodigoMunicipio"), u.codigoMunicipio);
    w.endElement();

    w.startElement(QStringLiteral("PrestadorServico"));
    w.startElement(QStringLiteral("IdentificacaoPrestador"));
    w.textElement(QStringLiteral("Cnpj"), r.cnpjPrestador);
    w.textElement(QStringLiteral("InscricaoMunicipal"), r.inscricaoPrestador);
    w.endElement();
    w.textElement(QStringLiteral("RazaoSocial"), plano(r.razaoPrestador));
    // The record has no separate trade name, so the company name is written twice.
    w.textElement(QStringLiteral("NomeFantasia"), plano(r.razaoPrestador));
    enderecoNFSeSP(w, r.tipoEnderecoPrestador, plano(r.enderecoPrestador), r.numeroEnderecoPrestador,
                   plano(r.complementoPrestador), plano(r.bairroPrestador), r.municipioPrestador, r.ufPrestador,
                   r.cepPrestador);
    w.endElement();

    w.startElement(QStringLiteral("TomadorServico"));
    w.startElement(QStringLiteral("IdentificacaoTomador"));
    w.startElement(QStringLiteral("CpfCnpj"));
    w.textElement(QStringLiteral("Cnpj"), r.documentoTomador());
    w.endElement();
    w.endElement();
    w.textElement(QStringLiteral("RazaoSocial"), plano(r.razaoTomador));
    enderecoNFSeSP(w, r.tipoEnderecoTomador, plano(r.enderecoTomador), r.numeroEnderecoTomador, r.complementoTomador,
                   plano(r.bairroTomador), r.municipioTomador, r.ufTomador, r.cepTomador);
    w.endElement();

    w.startElement(QStringLiteral("OrgaoGerador"));
    w.endElement();
    const QByteArray corpo = w.finish();
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?> ") + corpo;
}

QString NomesXmlNFSeSP::proximo(const QString& pasta)
{
    const QDir d(pasta);
    QString nome;
    do {
        // The counter advances before the name is tested and is not reset between calls. The
        // moment is fixed when the object is created, so the counter alone tells the names of a
        // run apart; the folder test covers another run in the same second. Three digits are a
        // minimum: the thousandth name simply gets four.
        ++m_sequencia;
        nome = QStringLiteral("XML_") + m_momento.toString(QStringLiteral("yyyyMMddhhmmss"))
               + QStringLiteral("%1").arg(m_sequencia, 3, 10, QLatin1Char('0')) + QStringLiteral(".XML");
    } while (d.exists(nome));
    return nome;
}

void MontarXML(db::Database& db, const QList<TTXT_NFSe>& registros, const QString& pasta, NomesXmlNFSeSP& nomes,
               ResultadoConversaoTXT& r)
{
    for (const TTXT_NFSe& registro : registros) {
        // Looked up per record, since records of one file may carry different provider CNPJs.
        const DadosNFUnidade unidade = CarregaDadosNFUnidade(db, core::ApenasNumeros(registro.cnpjPrestador));
        const QString nome = nomes.proximo(pasta);
        // QSaveFile writes to a temporary file and puts it under the final name on commit, so the
        // importer never meets a half-written document. Leaving before the commit discards the
        // temporary file.
        QSaveFile f(QDir(pasta).filePath(nome));
        if (!f.open(QIODevice::WriteOnly) || f.write(XmlNFSeSP(registro, unidade)) < 0 || !f.commit()) {
            r.erros << QString::fromUtf8("Não foi possível gravar o arquivo \"") + QDir(pasta).filePath(nome)
                           + QStringLiteral("\".");
            // Ends this list only. Documents written earlier stay in the folder and in the result,
            // and the caller goes on with its next file.
            return;
        }
        // Added after the commit, so a listed name stands for a document that was written.
        r.arquivos << nome;
    }
}

void TransformarTXT_XML(db::Database& db, const QString& arquivo, const QString& pasta, NomesXmlNFSeSP& nomes,
                        ResultadoConversaoTXT& r, const QString& codificacao)
{
    const QString nome = QFileInfo(arquivo).fileName();
    if (nome.right(3).compare(QLatin1String("TXT"), Qt::CaseInsensitive) != 0) {
        r.erros << mensagemNaoTXT(nome);
        return;
    }
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        r.erros << mensagemNaoTXT(nome);
        return;
    }
    const QByteArray bytes = f.readAll();
    // readAll returns whatever it got even when reading broke off, so the error state decides;
    // otherwise a truncated file would be converted as if whole. It is taken before close, which
    // can clear it.
    const bool falhou = f.error() != QFileDevice::NoError;
    f.close();
    if (falhou) {
        r.erros << QString::fromUtf8("Não foi possível ler o arquivo \"") + nome + QStringLiteral("\".");
        return;
    }
    // The records are completed, with their database lookups, before the first document is
    // written.
    QList<TTXT_NFSe> registros;
    for (const QString& linha : LinhasRegistroTXT_NFSe(decodificaTXT_NFSe(bytes, codificacao))) {
        TTXT_NFSe x = LeRegistroTXT_NFSe(linha);
        x.valorLiquido = RetornaValorLiquidoNF(x.valorServicos, x.valorPis, x.valorCofins, x.valorIr, x.valorCsll);
        x.municipioPrestador = RetornaCodigoMunicipio(db, x.cnpjPrestador, {}, QStringLiteral("P"), {});
        x.municipioTomador = RetornaCodigoMunicipio(db, {}, x.cidadeTomador, QStringLiteral("T"), x.ufTomador);
        registros << x;
    }
    MontarXML(db, registros, pasta, nomes, r);
}

QString CodificacaoTXT_NFSeSP()
{
    const QString c = core::LeConfigLocal(QStringLiteral("NFSe"), QStringLiteral("CodificacaoTXTSP")).trimmed();
    // A setting of blanks only counts as unset, because it was trimmed above.
    return c.isEmpty() ? QStringLiteral("Windows-1252") : c;
}

namespace {

// The import window's conversion: the files in the order given, each refusal
// or failure told as it happens, the other files still converted.
class ConversaoTxtNFSeSPArquivos : public ConversaoTxtNFSeSP {
public:
    QStringList converte(const QStringList& arquivos, const QString& pasta) override
    {
        db::Database db = core::database();
        const QString codificacao = CodificacaoTXT_NFSeSP();
        // Created once outside the loop so that the numbering runs on across the files.
        NomesXmlNFSeSP nomes;
        ResultadoConversaoTXT r;
        for (const QString& arquivo : arquivos) {
            // The message list grows over the run; the old size marks where this file's messages
            // begin, so none is shown twice.
            const qsizetype antes = r.erros.size();
            TransformarTXT_XML(db, arquivo, pasta, nomes, r, codificacao);
            for (qsizetype i = antes; i < r.erros.size(); ++i) ui::error(r.erros[i]);
        }
        return r.arquivos;
    }
};

} // namespace

std::shared_ptr<ConversaoTxtNFSeSP> CriaConversaoTxtNFSeSP() { return std::make_shared<ConversaoTxtNFSeSPArquivos>(); }

} // namespace lavrix::expenses
