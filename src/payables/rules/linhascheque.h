#pragma once
// The lines of a pre-printed bank cheque: the amount in figures and in
// words, the payee, the city and date and the authorisation, each placed by
// blanks in the columns the bank's form and the installation expect.
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace lavrix::payables {

// The cheque forms, in the order of the "Banco" list.
enum class BancoCheque {
    Bemge = 0,
    Boston,
    Boavista,
    Bradesco,
    Real,
    Bamerindus,
    Rural,
    Itau,
    Mercantil,
    BancoDoBrasil,
    Unibanco,
    Santander,
};
// "BEMGE" … "SANTANDER", in that order.
const QStringList& NomesBancosCheque();

// The installation groups whose forms differ: Q (QuillonSP, QuillonBH),
// D (Quelvo, QuelvoV), N (Norvik, Tessar), U (Ulmo-SP), H (Harlen) and O,
// every other installation. U and H are laid out as O except where a rule
// names them.
enum class GrupoCheque { Q, D, N, U, H, O };

// What an installation changes of the cheque dialog.
struct AjusteCheque {
    GrupoCheque grupo = GrupoCheque::O;
    bool envioDiretoDesmarcado = false; // "Enviar diretamente para a impressora" starts unticked
};
AjusteCheque AjusteChequeDoPerfil(const QString& perfil);

struct DadosCheque {
    QString nominal;
    Currency valor;
    QDate data;
    QString autorizacao;
    QString cidade;
    BancoCheque banco = BancoCheque::Rural;
    GrupoCheque grupo = GrupoCheque::O;
};

// The date as the form prints it (day, month name and year in the form's
// columns).
QString TextoDataCheque(const QDate& data, BancoCheque banco, GrupoCheque grupo);
// Every line of the cheque, in print order (empty lines included).
QStringList LinhasCheque(const DadosCheque& c);

} // namespace lavrix::payables
