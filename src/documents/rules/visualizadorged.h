#pragma once
// The document viewer's decisions: the file kinds shown (per machine), their
// conditions on the listing, the owner codes a caller passes, the tree of a
// listing (folder, group and document nodes, each document bound to its
// entry), the walk of "Anterior"/"Próximo", the viewing copy's name and the
// way each kind is shown.
#include "documents/data/listagemvisualizador.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>

namespace lavrix::documents {

// The five kinds in their order: ".PDF", ".DOC", ".DOCX", ".MSG" (with
// ".EML"), ".PNG" (all images). The per-machine section "VisualizadorGED"
// keys "PDF", "DOC", "DOCX", "MSG", "IMG" hold "-1" or "0".
struct TiposVisualizadorGed {
    std::array<bool, 5> exibe{true, false, false, false, false};
    static const std::array<const char*, 5>& chaves();
    static const std::array<const char*, 5>& extensoes();
    bool algum() const;
};
TiposVisualizadorGed LeTiposVisualizadorGed();
void GravaTiposVisualizadorGed(const TiposVisualizadorGed& t);
// The kind condition on "G.Arq_nick", compared without regard to case;
// empty when no kind is shown.
db::SqlCondition CondicaoTiposVisualizadorGed(const TiposVisualizadorGed& t);

// "'A','B'" → {"A","B"}; for other kinds the one code without quotes.
QStringList CodigosVisualizadorGed(const QString& codigos, bool pastas);

// One entry of the document list (the document nodes' data).
struct EntradaVisualizadorGed {
    QString nomeArq;
    QString nome;
    QString arqNick;
    QString link;        // extension in lower case
    int idDoc = 0;
    qint64 tamanho = 0;  // 0 unknown, -1 the stored file cannot be opened
    QString responsavel; // upper case
    QDateTime dataGed;
    int arqVersao = 0;
    QString codigoOr;
};

enum class NivelNoGed { Pasta, Grupo, Documento };
struct NoVisualizadorGed {
    NivelNoGed nivel = NivelNoGed::Documento;
    QString texto;
    int pai = -1;     // index of the parent node, -1 at the root
    int entrada = -1; // document nodes: index into the entries
};
struct ArvoreVisualizadorGed {
    QList<NoVisualizadorGed> nos;   // in tree order (parents before children)
    QList<EntradaVisualizadorGed> entradas;
};
// Builds the tree from the rows in their order; the size of each entry
// comes from `tamanho` (whose failure gives 0 and the listing goes on).
using TamanhoGed = std::function<qint64(const LinhaVisualizadorGed&)>;
ArvoreVisualizadorGed MontaArvoreVisualizadorGed(const QList<LinhaVisualizadorGed>& linhas, bool pastas,
                                               const QString& tabela, const TamanhoGed& tamanho);
// The size of a stored file: 0 when it does not exist, -1 when it cannot be opened.
qint64 TamanhoArquivoGuardadoGed(const QString& caminho);

// The document node after (forward) or before the node, in tree order; -1 when none.
int ProximoDocumentoGed(const ArvoreVisualizadorGed& a, int no, bool frente);

// How a file is shown, by its extension (without regard to case).
enum class ExibicaoGed { Pdf, Imagem, Texto, Mensagem, Word, Outro };
ExibicaoGed ExibicaoPorExtensaoGed(const QString& arquivo);
// Whether "Enviar documento por e-mail" takes it (Word, PDF, pictures, messages).
bool AceitaEmailGed(const QString& arquivo);

// The viewing copy of a version: named by document id and version so two
// documents (or versions) of one file name never share a copy.
QString NomeCopiaVisualizacaoGed(int idDoc, int versao, const QString& link);

// The text of an ".eml" message: its headers, its text part and the names
// of its attachments.
QString TextoMensagemGed(const QByteArray& mensagem);

// The subject of a mailed document: the file-name part of NomeArq.
QString AssuntoEmailGed(const QString& nomeArq);

} // namespace lavrix::documents
