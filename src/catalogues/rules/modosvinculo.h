#pragma once
// The fourteen modes of the catalogue link editor: for each, its captions,
// the two catalogues with the value each line writes, the link table and its
// columns, the duplicate warning, the list of existing links with its tree
// key and parent, the delete key and the audit.
#include <QString>
#include <array>

namespace lavrix::catalogues {

// One side of the editor: a query whose rows give, as Codigo, Descricao and
// Valor, the line's code, its description and the value written for it.
// :tipo, when present, is bound to the themes' subject type.
struct LadoVinculo {
    QString rotulo;
    QString sql;
    bool soCodigo = false;   // the line shows the code alone
    bool pulaGrupos = false; // group codes are skipped while the list is filled
};

struct ColunaVinculo {
    QString campo;
    QString titulo;
    int largura = 0;
};

struct ModoVinculo {
    QString nome;
    QString janela;
    LadoVinculo esquerda;
    LadoVinculo direita;
    // The list that holds the opener's catalogue, whose line is marked when
    // its code equals the opener's key (none where the opener passes none).
    enum class Marca { Nenhuma, Esquerda, Direita } marca = Marca::Nenhuma;
    bool usaChaveOrigem = false; // the key is ChaveOrigem, not CodigoOrigem
    bool usaTipoAssunto = false; // the lists read the themes' subject type
    // The row written: the link table and the columns of each side's value.
    QString tabela;
    QString colunaEsquerda;
    QString colunaDireita;
    // The duplicate warning: the subject phrase names the right item first
    // when sujeitoDireita; codes quoted or not; the second item shown as its
    // code alone (the states).
    QString sujeito;
    QString ligacao;
    bool sujeitoDireita = false;
    bool codigosEntreAspas = true;
    bool segundoSoCodigo = false;
    // The existing links.
    QString sqlLista;
    QString chave;
    QString pai;
    std::array<ColunaVinculo, 3> colunas;
    // The delete: the table's id column and the list field that holds it.
    QString colunaId;
    QString campoId;
    // The audit file name of the modes that audit their writes (else empty).
    QString auditoria;
    // The bulk dialogs skip pairs already stored (and count them) instead
    // of stopping at the first, and offer no delete.
    bool pulaExistentes = false;
    QString mensagemSucesso = QStringLiteral("Registro inserido com Sucesso!");
};

// The mode of that name (compared exactly), or nullptr.
const ModoVinculo* ModoVinculoPorNome(const QString& nome);

// The bulk link of movement codes to cost sectors (not one of the editor's
// fourteen modes: its own dialog uses it).
const ModoVinculo& ModoMovimentacaoSetorEmLote();

// The subject type one level below a theme's: 2 for 1, 3 for 2, 4 for 3, 5
// for 4 and 0 for any other.
int TipoAssuntoAbaixo(int tipo);

// The second line of a duplicate warning for the pair (left, right item).
QString AvisoDuplicado(const ModoVinculo& modo, const QString& codigoEsq, const QString& descEsq,
                       const QString& codigoDir, const QString& descDir);

// What a bulk link save tells when not every pair was inserted: how many
// were inserted, skipped as already linked, and refused by the database.
QString MensagemContagemVinculos(int inseridos, int existentes, int recusados);
// The message of a save with no pair marked.
QString MensagemNadaMarcado();

} // namespace lavrix::catalogues
