#pragma once
// The São Paulo NFS-e text export converted into NFS-e documents the
// importer reads: every NFS-e record of the fixed-position text file becomes
// one ABRASF 1.00 document written next to it, with the values the text
// lacks (nature of operation, regime, service item, municipal tax code,
// municipality) taken from the NFS-e settings of the unit whose CNPJ issued
// it. Every value goes through the escaping XML writer, so a text of the
// file can never change the document's shape ("&" is kept, escaped). The
// documents keep the date form "yyyy/mm/dd hh:mm:ss" and a taker's CPF
// inside `Cnpj`, which the ABRASF schema refuses: only the importer reads
// them.
#include "expenses/data/importacaonfsedados.h"
#include "expenses/rules/importacaonfse.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace lavrix::expenses {

// One NFS-e record of the text file: the fields as read (trimmed), then the
// three computed ones.
struct TTXT_NFSe {
    QString tipoRegistro, numeroNFSe, dataHoraEmissao, codigoVerificacao, tipoRps, serieRps, numeroRps, dataRps;
    QString inscricaoPrestador, cnpjPrestador, razaoPrestador, tipoEnderecoPrestador, enderecoPrestador,
        numeroEnderecoPrestador, complementoPrestador, bairroPrestador, cidadePrestador, ufPrestador, cepPrestador;
    QString campo418, valorServicos, campo478, issRetido;
    QString tipoDocumentoTomador, cnpjTomador, cpfTomador, campo533, razaoTomador, tipoEnderecoTomador, enderecoTomador,
        numeroEnderecoTomador, complementoTomador, bairroTomador, cidadeTomador, ufTomador, cepTomador;
    QString valorPis, valorCofins, valorIr, valorCsll, discriminacao;
    // Computed.
    QString valorLiquido, municipioPrestador, municipioTomador;
    // The taker's document: the CPF at 522 for kind "1", else the CNPJ at 519.
    QString documentoTomador() const;
};

// One record line read at the layout's positions (a line shorter than a
// field's position gives it an empty text); the computed fields empty.
TTXT_NFSe LeRegistroTXT_NFSe(const QString& linha);
// The record lines of a file's text: the header and the last line (the
// trailer) never, of the others those beginning with "2".
QStringList LinhasRegistroTXT_NFSe(const QString& texto);

// (service − (PIS + COFINS + IR + CSLL)) in cents as a whole number.
QString RetornaValorLiquidoNF(const QString& servico, const QString& pis, const QString& cofins, const QString& ir,
                              const QString& csll);
// "D": yyyymmdd as yyyy/mm/dd, yyyymmddhhmmss as yyyy/mm/dd hh:mm:ss;
// "V": cents as reais in their shortest form with "." ("1500", "1500.5").
QString RetornaConteudoFormatado(const QString& texto, const QString& tipo);
// "P": the municipality of the unit with the CNPJ's digits; "T": the code of
// the municipality of that name and state (case and accents ignored);
// "0000000" when none.
QString RetornaCodigoMunicipio(db::Database& db, const QString& cnpj, const QString& cidade, const QString& tipo,
                               const QString& uf);

// The document of one record with its unit's NFS-e settings.
QByteArray XmlNFSeSP(const TTXT_NFSe& r, const DadosNFUnidade& u);

// The names of one run: "XML_" + yyyymmddhhmmss + a three-digit running
// number + ".XML"; the number never repeats within the run, and a name a file
// of the folder already holds is passed over.
class NomesXmlNFSeSP {
public:
    explicit NomesXmlNFSeSP(QDateTime momento = QDateTime::currentDateTime()) : m_momento(std::move(momento)) {}
    QString proximo(const QString& pasta);

private:
    QDateTime m_momento;
    int m_sequencia = 0;
};

struct ResultadoConversaoTXT {
    QStringList arquivos;         // the names of the documents written, in file order
    QStringList erros;            // the messages of the files refused or failed
};

// Writes the documents of the records into the folder (MontarXML); a file
// that cannot be written stops the run with its message.
void MontarXML(db::Database& db, const QList<TTXT_NFSe>& registros, const QString& pasta, NomesXmlNFSeSP& nomes,
               ResultadoConversaoTXT& r);
// Converts one text file (decoded with the code page named, "Windows-1252"
// when empty) into documents in the folder.
void TransformarTXT_XML(db::Database& db, const QString& arquivo, const QString& pasta, NomesXmlNFSeSP& nomes,
                        ResultadoConversaoTXT& r, const QString& codificacao = {});

// The code page of the text export: "CodificacaoTXTSP" of the workstation
// settings' "NFSe" section, "Windows-1252" when unset.
QString CodificacaoTXT_NFSeSP();

// The converter the import window calls (ConversaoTxtNFSeSP): the files
// converted in order on the session's database, each message shown as an
// error, the names of the documents written answered.
std::shared_ptr<ConversaoTxtNFSeSP> CriaConversaoTxtNFSeSP();

} // namespace lavrix::expenses
