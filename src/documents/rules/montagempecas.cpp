/*
 * Turns a base document and the rows of a structure into one Word file in the work folder. A
 * caller first gets a plan from PlanejaPeca or PlanejaModeloPeca, which settles base and target or
 * gives a refusal, and hands it to MontaPeca once ok() holds. MontaPeca then fetches, opens,
 * merges, fills and saves, and for a generated document inserts the row last. The first step that
 * fails ends the run through montaPecaFalha, and MensagemFalhaPeca turns the step kept in the
 * outcome into text.
 */
#include "documents/rules/montagempecas.h"

#include "documents/data/gravacaoged.h"
#include "documents/data/pecasdados.h"
#include "documents/rules/insercaoged.h"
#include "documents/rules/nomesged.h"
#include "platform/docx/docxassembly.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace lavrix::documents {

namespace {

// The file name is cut out first so that a dot in a folder is not taken for the extension:
// "C:\v1.2\base.docx" gives "base.docx" and then "docx". Without a slash lastIndexOf is -1, and
// the whole link counts as the name.
QString montaPecaExtensao(const QString& link)
{
    QString l = link;
    l.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString nome = l.mid(l.lastIndexOf(QLatin1Char('/')) + 1);
    return Direita_caracter(QLatin1Char('.'), nome);
}

QString montaPecaPasta(const QString& pasta)
{
    // Trailing slashes go because montaPecaPlano adds its own; the size test keeps a lone "/" from
    // becoming an empty path.
    QString p = QDir::fromNativeSeparators(pasta);
    while (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
    return p;
}

PlanoPeca montaPecaPlano(db::Database& db, int idPeca, const QString& nomeArquivo, const QString& pastaTrabalho,
                         const QString& semBase)
{
    PlanoPeca p;
    // Never a file at the root for a folder not configured.
    if (pastaTrabalho.trimmed().isEmpty()) {
        p.recusa = kAvisoSemPastaTrabalhoPeca;
        p.recusaErro = true;
        return p;
    }
    // A template without a base is plain information, so recusaErro stays false here, unlike in
    // the other two refusals.
    const std::optional<DocumentoPeca> base = DocumentoPecaDoDono(db, DonoBasePeca, idPeca);
    if (!base) {
        p.recusa = semBase;
        return p;
    }
    p.base = *base;
    p.destino = montaPecaPasta(pastaTrabalho) + QLatin1Char('/') + nomeArquivo + QLatin1Char('.') + montaPecaExtensao(base->link);
    // Base and target are already filled when this refusal is set, so a filled destino does not
    // mean that the plan may run; ok() decides.
    if (docx::isOldWordFormat(base->link)) {
        p.recusa = docx::oldFormatMessage(base->link);
        p.recusaErro = true;
    }
    return p;
}

// The owner's write permission is put back first, because Windows does not delete a read-only file
// and a finished preview is left read-only. An empty path or a missing file is passed over.
void montaPecaApaga(const QString& caminho)
{
    if (caminho.isEmpty() || !QFileInfo::exists(caminho)) return;
    QFile::setPermissions(caminho, QFile::permissions(caminho) | QFileDevice::WriteOwner);
    QFile::remove(caminho);
}

// Common exit of the failed steps in MontaPeca: it removes the target, so that a half-made
// document is not left looking like a finished one, and idDoc stays 0.
DesfechoPeca montaPecaFalha(PassoPeca passo, const QString& erro, const QString& destino)
{
    montaPecaApaga(destino);
    DesfechoPeca d;
    d.passo = passo;
    d.erro = erro;
    return d;
}

} // namespace

QString AvisoPecaCriada(const QString& caminho)
{
    return QStringLiteral("O arquivo ") + caminho + QStringLiteral(" foi criado e adicionado ao GED!");
}

QString PerguntaSobrescreverPeca(const QString& caminho)
{
    return QStringLiteral("Já existe um arquivo com nome ") + caminho +
           QStringLiteral(", ao prosseguir você apagará o arquivo atual. Deseja prosseguir?");
}

PlanoPeca PlanejaPeca(db::Database& db, int idPeca, const QString& nome, const QString& pastaTrabalho)
{
    return montaPecaPlano(db, idPeca, nome, pastaTrabalho, kAvisoSemDocumentoBasePeca);
}

// The name is fixed by template and user: template 12, user "ana" and a base ending in ".docx"
// give "ModeloPeca_12_ana.docx". A new preview by the same user therefore lands on the former one.
PlanoPeca PlanejaModeloPeca(db::Database& db, int idPeca, const QString& usuario, const QString& pastaTrabalho)
{
    return montaPecaPlano(db, idPeca, QStringLiteral("ModeloPeca_") + QString::number(idPeca) + QLatin1Char('_') + usuario, pastaTrabalho,
                          kAvisoSemDocumentoBaseModelo);
}

QString MensagemFalhaPeca(const DesfechoPeca& d)
{
    QString passo;
    switch (d.passo) {
    case PassoPeca::Nenhum:
    // A fetch reason stands alone, without a step text before it; in web-service mode it is empty,
    // and so is the message.
    case PassoPeca::Busca: return d.erro;
    case PassoPeca::Abertura: passo = kErroAberturaPeca; break;
    case PassoPeca::Mesclagem: passo = kErroMesclagemPeca; break;
    case PassoPeca::Substituicao: passo = kErroSubstituicaoPeca; break;
    case PassoPeca::Gravacao: passo = kErroGravacaoPeca; break;
    }
    return passo + QLatin1Char('\r') + d.erro;
}

// Expects a plan whose ok() is true, since the refusal is not looked at here. The document is
// changed in memory between open and save, so the file at the target stays the bare base until the
// save.
DesfechoPeca MontaPeca(db::Database& db, const PlanoPeca& plano, const QList<LinhaEstrutura>& linhas, const PedidoPeca& pedido,
                       const AmbienteMontagemPeca& amb)
{
    const QString destino = plano.destino;
    // The base document at the target, a normal writable file.
    QDir().mkpath(QFileInfo(destino).absolutePath());
    // Whatever stood at the target is gone from here on, even if the fetch then fails, so the
    // question about overwriting has to be settled before the call.
    montaPecaApaga(destino);
    if (!amb.busca || !amb.busca(plano.base, destino)) {
        const QString erro = amb.webService ? QString()
                                            : QStringLiteral("Não foi possível copiar o documento base \"%1\" para \"%2\".")
                                                  .arg(QDir::toNativeSeparators(plano.base.link), QDir::toNativeSeparators(destino));
        return montaPecaFalha(PassoPeca::Busca, erro, destino);
    }
    // The save at the end writes to this same path, and a read-only attribute brought along with
    // the base would stop it.
    QFile::setPermissions(destino, QFile::permissions(destino) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);

    // Declared outside the try so that it outlives it; the catch returns, so the package is set
    // wherever it is used below.
    std::optional<docx::Package> documento;
    try {
        documento = docx::Package::open(destino);
    } catch (const docx::TemplateError& e) {
        return montaPecaFalha(PassoPeca::Abertura, e.message(), destino);
    }

    // Each item's fragment by its lowest link, in the rows' order; items
    // without one, or whose download fails, are skipped.
    for (const LinhaEstrutura& l : linhas) {
        if (l.ppId <= 0) continue;
        const std::optional<DocumentoPeca> frag = DocumentoPecaDoDono(db, DonoItemPeca, l.ppId);
        if (!frag) continue;
        QString arquivo = frag->link;
        if (amb.webService) {
            // Downloaded under a name not in use, so that removing it after
            // the insertion never takes a file of the user's (or the target).
            const QString nome = NomeArquivoDoCaminhoGed(frag->link);
            const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
            // "clausula.docx" is split into "clausula" and ".docx" for the search of a free name.
            // With ponto > 0 a name that merely starts with a dot stays whole, so the stem is not
            // empty.
            arquivo = CaminhoLivreGed(montaPecaPasta(amb.pastaTrabalho), ponto > 0 ? nome.left(ponto) : nome,
                                      ponto > 0 ? nome.mid(ponto) : QString(),
                                      [&destino](const QString& c) { return QFileInfo::exists(c) || c.compare(destino, Qt::CaseInsensitive) == 0; });
            // A failed download skips just this item, and what it may have left behind is removed.
            // A fragment that is there but cannot be opened or appended stops the whole assembly
            // below.
            if (!amb.busca || !amb.busca(*frag, arquivo)) {
                montaPecaApaga(arquivo);
                continue;
            }
        } else if (!QFileInfo(arquivo).isFile()) {
            continue;
        }
        try {
            documento->appendBody(docx::Package::open(arquivo));
        } catch (const docx::TemplateError& e) {
            // Only a downloaded copy may be removed; without the web service arquivo is the stored
            // fragment itself.
            if (amb.webService) montaPecaApaga(arquivo);
            return montaPecaFalha(PassoPeca::Mesclagem, e.message(), destino);
        }
        if (amb.webService) montaPecaApaga(arquivo);
    }

    // The folder's values; an owner without a folder keeps its variables.
    if (!pedido.modelo && !pedido.pastaDono.isEmpty()) {
        try {
            const QList<VariavelPeca> variaveis = VariaveisPecas(db);
            if (!variaveis.isEmpty()) {
                // When the view has no row for the folder, each variable still gets a placeholder
                // with empty text, so it is blanked and not kept. Column names are looked up in
                // lower case, while the placeholder keeps the spelling of v.coluna.
                const std::optional<QHash<QString, QString>> linha = LinhaVisaoPecas(db, pedido.pastaDono);
                QList<docx::Placeholder> valores;
                for (const VariavelPeca& v : variaveis)
                    valores << docx::Placeholder{v.coluna, linha ? linha->value(v.coluna.toLower()) : QString()};
                documento->replaceVariables(valores);
            }
        } catch (const std::exception& e) {
            return montaPecaFalha(PassoPeca::Substituicao, QString::fromUtf8(e.what()), destino);
        }
    }

    try {
        documento->save(destino);
    } catch (const docx::TemplateError& e) {
        return montaPecaFalha(PassoPeca::Gravacao, e.message(), destino);
    }

    DesfechoPeca d;
    if (pedido.modelo) {
        // Sets the whole permission set to reading, dropping the write permission given after the
        // fetch; the next preview gets it back through montaPecaApaga.
        QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        return d;
    }
    // The row once the file is whole: the owner, the name, the target and
    // the defaults of a new document; its id from the insert.
    try {
        // The insert comes after the save, so a row is not made for a file that could not be
        // written. If the insert throws, the saved file is removed again.
        DocumentoGed doc = NovoDocumentoGed(pedido.dono, amb.usuario, amb.unidade, QDateTime::currentDateTime());
        doc.descricao = pedido.descricao;
        doc.link = destino;
        doc.nome = NomeArquivoDoCaminhoGed(destino);
        doc.arqUsuario = amb.usuario;
        d.idDoc = InsereDocumentoGed(db, doc, amb.opcoes);
    } catch (const std::exception& e) {
        return montaPecaFalha(PassoPeca::Gravacao, QString::fromUtf8(e.what()), destino);
    }
    return d;
}

} // namespace lavrix::documents
