#pragma once
// What a city hall's NFS-e answer may bring: its size, and the length of
// each value the invoices keep from it (the columns of Rirod_NotaF and
// Rirod_NFSe_Lote). An answer beyond them is refused whole, before anything
// of it is written, instead of failing half way on the database or being
// cut.
#include "invoices/nfse/documentosnfse.h"

#include <QList>
#include <QString>

namespace lavrix::invoices {

// The largest answer taken from a city hall (a consultation of a month's
// notes stays well below it).
inline constexpr qint64 kTamanhoMaximoRespostaNFSe = 8 * 1024 * 1024;
// "A resposta da prefeitura passa de 8 MB e foi recusada."
QString MensagemRespostaGrandeNFSe();

// The columns' lengths.
inline constexpr int kColunaProtocoloNFSe = 100;        // protocolo_numero, num_protocolo
inline constexpr int kColunaLoteNFSe = 15;              // rps_numero
inline constexpr int kColunaNumeroNFSe = 20;            // Numero_NFSE
inline constexpr int kColunaNumeroRpsNFSe = 15;         // rps_NumRPS
inline constexpr int kColunaSerieRpsNFSe = 5;           // rps_SerieRPS
inline constexpr int kColunaCodigoVerificacaoNFSe = 255; // rps_CodVerificacao

struct ValorRespostaNFSe {
    QString nome;   // as the message names it ("o protocolo")
    QString valor;
    int coluna = 0; // the most characters its column keeps
};

// The message for the first value longer than its column; empty when every one fits.
QString ValorForaDaColunaNFSe(const QList<ValorRespostaNFSe>& valores);
// The same for what the invoices keep of an answer: the protocol, the lot,
// and of each message and returned NFS-e the numbers and the code.
QString ValorForaDaColunaNFSe(const RespostaNFSe& r);
// Throws ErroNFSe with that message when a value does not fit.
void ConfereColunasNFSe(const QList<ValorRespostaNFSe>& valores);

} // namespace lavrix::invoices
