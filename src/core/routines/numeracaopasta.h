#pragma once
// Folder numbering by the mask of the settings row (Mask_Num_Proc): runs of
// P (project type), T (court), U (state), C (the client's sequence),
// S (count within the prefix), X (general sequence) and separators. Two
// generators: GeraNumeroPasta (folders made from other data; quiet mode)
// and NumeraPastaMascara (the folder screens). They read, never write; the
// caller saves the folder, and GravaPastaNumerada numbers and saves in one
// go, numbering again when another user saved the same number first.
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <functional>

namespace lavrix::core {

// What a folder brings to its numbering.
struct DadosPasta {
    DadosPasta(const QString& p = {}, const QString& u = {}, const QString& t = {}, const QString& s = {})
        : tipoProjeto(p), uf(u), tribunal(t), setor(s)
    {
    }
    QString tipoProjeto; // P
    QString uf;          // U
    QString tribunal;    // T
    QString setor;       // cost sector (initials in front of the code)
};

// A mask read as runs of equal consecutive characters (case-sensitive), left
// to right.
struct TrechoMascara {
    QChar letra;
    int tamanho = 0;
};
QList<TrechoMascara> TrechosMascara(const QString& mascara);
// The label of a field run in the numbering messages: "Tipo de
// Projeto/Processo" (P), "Tribunal/local" (T), "UF" (U); empty for others.
QString RotuloTrechoMascara(QChar letra);

enum class GeradorPasta { GeraNumeroPasta, NumeraPastaMascara };

// First generator. In: the client code; out: the folder code (in
// codigoCliente) and number. With silencioso no message is shown: the
// message text receives it (each later message replaces the earlier one).
// True when no error message was given.
bool GeraNumeroPasta(db::Database& db, QString& codigoCliente, QString& numero, QString& mensagem,
                     const DadosPasta& dados, bool silencioso);
bool GeraNumeroPasta(QString& codigoCliente, QString& numero, QString& mensagem, const QString& tipoProjeto,
                     const QString& uf, const QString& tribunal, const QString& setor, bool silencioso);
// Second generator: every message shown.
bool NumeraPastaMascara(db::Database& db, QString& codigoCliente, QString& numero, const DadosPasta& dados);
bool NumeraPastaMascara(QString& codigoCliente, QString& numero, const QString& tipoProjeto, const QString& uf,
                        const QString& tribunal, const QString& setor);

// Numbers a new folder and saves it through `grava` (code, number) inside a
// savepoint; when the save meets the unique index of folder numbers
// (another user took the number meanwhile) it numbers again, up to
// `tentativas` times, then lets the error through. False when the numbering
// refused (its message told why); the folder is then not saved.
bool GravaPastaNumerada(db::Database& db, GeradorPasta gerador, const QString& cliente, const DadosPasta& dados,
                        const std::function<void(const QString& codigo, const QString& numero)>& grava,
                        int tentativas = 5);
// The same with the caller's own numbering (a screen that numbers by its own
// rules): `numera` fills the code and number, false after its message.
bool GravaPastaNumerada(db::Database& db, const std::function<bool(QString& codigo, QString& numero)>& numera,
                        const std::function<void(const QString& codigo, const QString& numero)>& grava,
                        int tentativas = 5);

} // namespace lavrix::core
