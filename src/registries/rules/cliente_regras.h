#pragma once
// Rules of the client and supplier record (Rirod_CliFor) that the client and
// supplier screens call: the client code rule, the numbering of the client's
// folder number (Short_code) and the stored form of the birthday.
#include "platform/db/database.h"

#include <QString>
#include <QVariant>

namespace lavrix::registries {

// Longest client code the record holds.
constexpr int TamanhoMaximoCodigoCliente = 14;

// The parent group a composite client code needs: the text up to and
// including the last "." before the last character; empty when there is
// none ("123", "01.").
QString GrupoPaiCliente(const QString& codigo);

// Checks a new or changed client code, telling the user why it is refused:
// at most 14 characters ("O tamanho máximo do código é de 14 caracteres!");
// not held by any other row of the table, client or supplier ("Código já
// existente para outro cliente ou fornecedor."); and, unless the party is
// abroad (ing), the rule cliCnpj of the settings row: 0 a CPF or CNPJ with
// valid check digits (ConfereCPFCNPJCampo's messages), 1 a composite code
// whose parent group exists among the clients ("Grupo ou Subgrupo não
// cadastrado"), 2 nothing more.
bool VerificaCodigoCliente(db::Database& db, const QString& codigo, bool ing, int cliCnpj);
// The same with CliCNPJ read from the settings row, on the program's
// connection.
bool VerificaCodigoCliente(const QString& codigo, bool ing);

// The folder number a client gets from "&Numerar", without asking: the
// highest number of the table plus one, or the number of the client's code
// family or economic group when one exists and ValidaShortCode is off. perfil
// is the installation profile ("Marvik" reads whole numbers and only the
// client's own code as related; "Erlum" always reuses a related number and
// writes 4 digits).
QString CalculaShortCodeCliente(db::Database& db, const QString& codigo, const QString& grupoCli,
                                const QString& perfil, bool validaShortCode);

// "&Numerar": asks "Já existe código preenchido, deseja continuar?" when the
// client has a number, and "O código do cliente não foi preenchido, deseja
// continuar?" when it has no code (No stops: empty result), then answers the
// new number. Reads the installation profile and ValidaShortCode from the
// data module, on the program's connection.
QString NumeraShortCodeCliente(const QString& codigo, const QString& grupoCli, const QString& shortCodeAtual);

// The birthday: stored "MMDD", shown "DD/MM".
// The text the edit shows for a stored value ("1105" -> "05/11").
QString DataNascParaTela(const QVariant& armazenado);
// The calculated field Aniversario: "DD/MM", or "00/00" when null or empty.
QString Aniversario(const QVariant& armazenado);
// A typed birthday as stored: "DD/MM" (a one-digit day or month is
// zero-filled) or "DDMM" becomes "MMDD"; a cleared edit becomes "0000".
// Leaving the edit remembers this text.
QString DataNascDigitada(const QString& digitado);
// What "&Gravar" stores: when the remembered text is filled and differs from
// the column (which holds what was typed), the typed text as stored;
// otherwise the column keeps its first four characters ("MMDD" stays).
QString DataNascParaGravar(const QString& coluna, const QString& lembrado);

// The caption of the client and supplier "GED" button: "GED" while the
// record has no document (the count's text empty or "( 0 )"), otherwise the
// screen's caption and the count ("GED Cliente ( 3 )").
QString TextoBotaoGED(const QString& quantidade, const QString& rotulo);

} // namespace lavrix::registries
