/*
 * Holds the checks, defaults and texts used while a document is being added. Apart from the
 * prompts of ValidaGEDSincronia and the size read of ArquivoVazioGed, the functions work on their
 * arguments alone. CaminhoLivreGed even takes its existence test from the caller. Message texts
 * are returned for the caller to show, and an empty text from the page check means the save may go
 * on.
 */
#include "documents/rules/insercaoged.h"

#include "core/routines/verificacoes.h"
#include "documents/rules/nomesged.h"
#include "platform/ui/prompt.h"

namespace lavrix::documents {

DocumentoGed NovoDocumentoGed(const DonoGed& dono, const QString& usuario, const QString& unidade, const QDateTime& agora)
{
    DocumentoGed d;
    d.tabelaOr = dono.tabela;
    d.codigoOr = dono.codigo;
    d.idOr = dono.idDono;
    d.data = agora;
    d.responsavel = usuario;
    d.unidade = unidade;
    d.arqVersao = 1;
    d.arqTipo = QString(QLatin1String(""));
    d.arqStatus = status_ged::NaoProcessado;
    return d;
}

// Slashes are unified first, so a mixed path such as "C:/a\b.pdf" still gives "b.pdf".
QString NomeArquivoDoCaminhoGed(const QString& caminho)
{
    QString c = caminho;
    c.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return Direita_caracter(QLatin1Char('\\'), c);
}

// Null and blank both count as not given, and two absent pages pass. Equal pages pass too: 3 to 3
// is accepted, while 5 to 3 is stopped.
QString ConferePaginasGed(const QVariant& pagIni, const QVariant& pagFim)
{
    const bool ini = !(pagIni.isNull() || pagIni.toString().trimmed().isEmpty());
    const bool fim = !(pagFim.isNull() || pagFim.toString().trimmed().isEmpty());
    if (ini && !fim) return QStringLiteral("Não foi informada a Pág. Final");
    if (ini && fim && pagFim.toInt() < pagIni.toInt()) return QStringLiteral("A Pág.Inicial deve ser anterior à Pág.Final");
    if (fim && !ini) return QStringLiteral("Não foi informada a Pág. Inicial");
    return {};
}

bool RecusaSegundoDocumentoGed(const QString& tabelaDono, int documentosListados)
{
    return tabelaDono == QLatin1String("Peticoes") && documentosListados > 0;
}

// Dropped characters leave no gap, so "Re: a/b" becomes "Re ab", and a subject made up of dropped
// characters alone becomes empty. A carriage return with line feed leaves two blanks.
QString LimpaNomeArquivoGed(const QString& nome)
{
    static const QString fora = QStringLiteral(":/\\()|*?\"<>");
    QString r;
    r.reserve(nome.size());
    for (const QChar c : nome) {
        if (fora.contains(c)) continue;
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) r += QLatin1Char(' ');
        else r += c;
    }
    return r;
}

// With "x.eml" and "x_1_.eml" taken, the answer is "x_2_.eml". The name is tested but not
// reserved, so the caller must still open it in a way that fails if the file has appeared
// meanwhile.
QString CaminhoLivreGed(const QString& pasta, const QString& base, const QString& extensao,
                        const std::function<bool(const QString&)>& existe)
{
    QString caminho = pasta + QLatin1Char('/') + base + extensao;
    for (int n = 1; existe(caminho); ++n) caminho = pasta + QLatin1Char('/') + base + QStringLiteral("_%1_").arg(n) + extensao;
    return caminho;
}

QString CaminhoCurtoMensagemGed(const QString& caminho)
{
    const QString ext = caminho.right(4).toLower();
    // The limit fits the cut: 251 characters plus the 4 of the extension make 255, so a path of
    // 300 ends at 255 or less.
    if (caminho.size() < 255 || (ext != QLatin1String(".msg") && ext != QLatin1String(".eml"))) return caminho;
    QString inicio = caminho.left(251);
    while (!inicio.isEmpty() && inicio.back().isSpace()) inicio.chop(1);
    // The ending comes from the original path, not from the lowered copy, so ".MSG" keeps its
    // case.
    return inicio + caminho.right(4);
}

// One failed condition is enough to go on: no synchronisation key, nobody holding the file, a
// status other than withdrawn, or the user being the holder. The access right matters only after
// all four have been ruled out.
SincroniaGed DecisaoSincroniaGed(const QString& chaveSync, const QString& arqUsuario, const QString& status,
                                 const QString& usuario, bool acessoSincronia)
{
    if (chaveSync.trimmed().isEmpty() || arqUsuario.isEmpty() || status != status_ged::Retirado || arqUsuario == usuario)
        return SincroniaGed::Segue;
    return acessoSincronia ? SincroniaGed::Pergunta : SincroniaGed::Recusa;
}

bool ValidaGEDSincronia(const QString& chaveSync, const QString& arqUsuario, const QString& status, const QString& usuario,
                        bool acessoSincronia)
{
    switch (DecisaoSincroniaGed(chaveSync, arqUsuario, status, usuario, acessoSincronia)) {
    case SincroniaGed::Segue: return true;
    case SincroniaGed::Recusa: ui::warning(kAvisoSincroniaGed); return false;
    case SincroniaGed::Pergunta:
        // No is passed as the prompt's answer argument, so going on takes a deliberate Yes.
        return ui::confirm(kPerguntaSincroniaGed, QStringLiteral("** ATENÇÃO **"), ui::PromptKind::Warning, ui::Answer::No);
    }
    // Reached only by a value outside the enum, which is treated as a refusal.
    return false;
}

QString PerguntaVinculoGed(const QString& nome, const QString& tabelaDono, const QString& codigoOr, const QString& descricao)
{
    const QString q = QStringLiteral("\"");
    return QStringLiteral("Já existe no GED um documento com o nome ") + q + nome + q + QStringLiteral(" vinculado em ") + tabelaDono
           + QLatin1Char(' ') + codigoOr + QStringLiteral(" com a descrição ") + q + descricao + q + QStringLiteral(".\r\n")
           + QStringLiteral("Você pode vincular o documento já existente ao seu registro ou inserí-lo novamente de forma "
                            "independente considerando que seja apenas uma coincidência de nomes.\r\n")
           + QStringLiteral("No caso de vincular ao documento já existente, será considerado apenas o documento já existente "
                            "no GED, que será visualizado em todos os locais onde ele foi vinculado.");
}

QString AvisoErroVinculoGed(const QString& erro)
{
    return QStringLiteral("***ATENÇÃO***\r\nVocê está tentando vincular um arquivo já existente na pasta, impossível continuar!\r\rErro: ")
           + erro;
}

QString AvisoArquivosVaziosGed(const QStringList& caminhos)
{
    return QStringLiteral("Atenção! O arquivo:. ") + caminhos.join(QStringLiteral(", "))
           + QStringLiteral(", está sem conteúdo, tamanho 0Kb, verifique.");
}

bool ArquivoVazioGed(const QString& caminho) { return core::TamanhoArquivoBytes(caminho) == 0; }

} // namespace lavrix::documents
