#pragma once
// The new folder made from the robot's case cover: the cover read into the
// window's texts, the choosers' item found by containment, the creation
// checks and the creation itself (folder, lawsuit instance and robot link in
// one transaction; each movement and the hearing deadline in its own
// savepoint, their failures told after the commit).
#include "monitoring/record/capaprocessovigilo.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::monitoring {

// A cover date: "null" empty, "yyyy-mm-dd" as "dd/mm/yyyy 00:00:00", a
// longer "yyyy-mm-ddThh:mm:ss..." as "dd/mm/yyyy hh:mm:ss"; anything else
// unchanged.
QString ConverterData(const QString& texto);
// The first item that contains the text or is contained in it (ignoring
// case); -1 for an empty text or none.
int ItemPorConteudo(const QStringList& itens, const QString& texto);

struct MovimentoCapaLinha {
    QString id, data, descricao;
};

// The window's texts from a cover.
struct CapaNaTela {
    QString descricao, valorCausa, descricaoSetor, dataCadastro, obs;
    QString uf, tribunal, vara, comarca, instancia; // what the choosers look for
    QString proximaAudiencia;                       // "dd/mm/yyyy hh:mm:ss" or empty
    QList<MovimentoCapaLinha> movimentos;
    QString partes, advogados;
};
CapaNaTela LeCapaNaTela(const CapaProcessoVigilo& capa);

// What "Criar Pasta" writes.
struct NovaPastaVigilo {
    QString processo;        // as typed
    QString cliente, nomeCliente;
    QString setor, descricaoSetor;
    QString codigo, numero;
    QString descricao, obs, status;
    QString valorCausa;      // as typed ("1.234,56")
    QString advogado, unidade, tipoProjeto;
    QString uf, comarca, tribunal, instancia;
    QDateTime proximaAudiencia; // invalid: none
};

// The first missing field's warning; nullopt when all are filled.
std::optional<QString> FaltaNaNovaPasta(const NovaPastaVigilo& n);
// "Tessar_And_" and the number as typed.
QString ChaveNovaPasta(const QString& processo);
// "1.234,56" as a number; 0 when it does not convert.
double ValorCausaDigitado(const QString& texto);

struct ResultadoNovaPasta {
    enum class Situacao { Criada, Duplicada, Erro };
    Situacao situacao = Situacao::Erro;
    QString mensagem;    // Duplicada: the warning; Erro: the error text
    QStringList falhas;  // movements and deadline that failed (folder kept)
    QString pasta;       // code-number
};
// Creates the folder as described above. usuario and advogadoUsuario: the
// logged user's code and lawyer code.
ResultadoNovaPasta CriaPastaVigilo(db::Database& db, const NovaPastaVigilo& n, const QString& usuario,
                                   const QString& advogadoUsuario);

} // namespace lavrix::monitoring
