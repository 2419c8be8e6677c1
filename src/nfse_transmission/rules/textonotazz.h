#pragma once
// The texts of the Notazz gateway's exchanges: the request written member
// by member in a fixed order (every value a JSON string), the character
// filter of the values taken from the registries, the number and date forms
// the gateway reads, the error reply, the state words and the members a
// consultation reply writes back. Pure functions, no database.
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace lavrix::nfse_transmission {

// Printable ASCII, the Latin-1 letters À-Ä, Ç, È-Ï, Ñ, Ò-Ö, Ù-Ü with their
// lower-case forms and the signs § ¨ ª ° ´ º stay; any other character
// (a line break among them) becomes one blank.
QString LimpaTextoNotazz(const QString& texto);

// The integer part, "." and exactly `decimais` digits, the value rounded by
// ArredondaImposto under the retention rounding mode; no thousands.
QString FormataValorNotazz(int decimais, Currency valor, int modoRetencao);
// "yyyy-mm-dd".
QString FormataDataNotazz(const QDate& data);
// "yyyy-mm-dd hh:nn:ss", 24-hour.
QString FormataDataHoraNotazz(const QDateTime& momento);
// "yyyy-mm-dd hh:nn:ss" turned into "dd/mm/yyyy hh:nn:ss" by its characters
// 9-10, 6-7, 1-4 and 12-19.
QString DataHoraNotazzParaLocal(const QString& texto);

// A JSON string literal with its quotes, escaped as JSON requires.
QString TextoJsonNotazz(const QString& valor);

// A request object written member by member: `"NAME": "value"` joined by
// "," without blanks. The member "API_KEY" is masked in textoMascarado(),
// the form that is stored and logged.
class PedidoNotazz {
public:
    void membro(const QString& nome, const QString& valor);
    // Written only when the value is not empty after trimming.
    void membroSePresente(const QString& nome, const QString& valor);
    // An object of string members, in the order given.
    void objeto(const QString& nome, const QList<QPair<QString, QString>>& membros);
    QString texto() const { return montaPedido(false); }
    QString textoMascarado() const { return montaPedido(true); }

private:
    QString montaPedido(bool mascarado) const;
    struct Membro {
        QString nome;
        QString valorJson;  // already a JSON value
    };
    QList<Membro> m_membros;
};

// The masked value of the member "API_KEY" in stored requests.
inline constexpr const char* kChaveMascaradaNotazz = "********";

// Whether the reply is an error: the member "statusProcessamento" with the
// value "erro" (blanks around the colon allowed).
bool RespostaErroNotazz(const QString& resposta);

// The state of a "statusNota" word, without regard to case; 7 for any
// other word.
int EstadoNotazz(const QString& palavra);

// What a consultation reply writes into the invoice: the columns present
// with a non-empty value, in the order of the reply table, and the state.
struct RetornoConsultaNotazz {
    QList<QPair<QString, QVariant>> colunas; // column, value
    bool temEstado = false;
    int estado = 0;
    QString palavraEstado;                   // as received
    bool vazio() const { return colunas.isEmpty(); }
};
RetornoConsultaNotazz LeRetornoConsultaNotazz(const QJsonObject& resposta);

} // namespace lavrix::nfse_transmission
