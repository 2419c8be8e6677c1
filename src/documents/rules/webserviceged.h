#pragma once
// What the document web-service client sends and reads, apart from the
// exchange: the service address and its scheme, the check values, the
// byte-exact multipart body of an upload, the owner kind's spelling for
// it, and the three answers. Texts go to the service as Windows-1252 bytes.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace lavrix::documents {

// The upload's address text: carriage returns become blanks, line feeds
// are removed (the download and the size use the text as stored).
QString EnderecoEnvioGed(const QString& texto);

// The service's base address for the stored text (host, optionally ":"
// and a port): "https://" + host; with permiteHttp a bare host is reached
// by "http://". A text already naming "https://" is kept; one naming
// "http://" only with permiteHttp. Empty with the refusal in recusa.
QString BaseServicoGed(const QString& endereco, bool permiteHttp, QString* recusa);

// The operations' paths below the base.
QString CaminhoEnvioGed();                                              // ".../Upload"
QString CaminhoDownloadGed(int idDoc, int versao, const QByteArray& valor);  // ".../Download/id/versao/valor"
QString CaminhoTamanhoGed(int idDoc, int versao);                       // ".../RetTamanhoArquivo/id/versao"
// "/docs/" + the stored file's name below the service's folder, each part
// percent-encoded.
QString CaminhoDocsGed(const QString& resultado);

// Base64 (RFC 4648, "=" padding, no line breaks) of the text's Windows-1252 bytes.
QByteArray Base64Ged(const QString& texto);
// The upload's hash: Base64(Base64(link) + Base64(Base64(file name) + marker)).
QByteArray HashEnvioGed(const QString& link, const QString& nomeArquivo, const QString& marcador);
// The download's value: Base64(decimal (id + version) + marker).
QByteArray ValorDownloadGed(int idDoc, int versao, const QString& marcador);

// Whether a file name may be sent ("%" and "#" may not).
bool NomeEnviavelGed(const QString& nomeArquivo);
// The owner kind as the upload sends it: without a pair of backslashes but
// with one, every backslash doubled; otherwise as it is.
QString TabelaEnvioGed(const QString& tabela);

// The multipart boundary: 27 hyphens and the time as "MMddyyhhmmsszzz".
QByteArray LimiteEnvioGed(const QDateTime& agora);

struct CamposEnvioGed {
    int idDoc = 0;
    int versao = 0;
    QString arquivo;   // full local path
    QString tabela;    // as sent (TabelaEnvioGed)
    QString link;      // the stored name
    QString marcador;
};

// The body around the file's bytes: every text part and the file part's
// head before it, the last text part after it; no closing delimiter.
struct CorpoEnvioGed {
    QByteArray antes;
    QByteArray depois;
    QByteArray contentType; // "multipart/form-data; boundary=" + boundary + ";utf-8"
};
CorpoEnvioGed MontaCorpoEnvioGed(const CamposEnvioGed& c, qint64 tamanhoArquivo, const QByteArray& limite);

struct RespostaEnvioGed {
    int status = 0;
    QString msg;
};
// The upload's answer: the text between its first "[" and first "]", any
// bracket left removed, read as a JSON object; nullopt when it is not one.
std::optional<RespostaEnvioGed> LeRespostaEnvioGed(const QByteArray& corpo);
// The download's answer: every bracket removed, member "result" of the
// JSON object; nullopt when it is not one.
std::optional<QString> LeRespostaDownloadGed(const QByteArray& corpo);
// The size: the text between the first "[" and first "]", brackets
// removed, as an integer; 0 when it is not a number.
qint64 LeRespostaTamanhoGed(const QByteArray& corpo);

} // namespace lavrix::documents
