/*
 * Sends a finished PDF to a print queue through CUPS. queueRefusal turns the job's settings into
 * options, creates the job, then streams the document into it; the calls must come in that order,
 * as the document needs the job's id. A failure after creation cancels the job, and the error text
 * comes from the library's last error.
 */
#include "print_queue.h"

#include <cups/cups.h>


namespace {

// Job options for the print system's client library.
class JobOptions {
public:
    ~JobOptions() { cupsFreeOptions(count_, options_); }

    void add(const char *name, const QByteArray &value)
    {
        // An empty value adds no option, so the queue's own setting stands. cupsAddOption may move
        // the array, hence both the pointer and the count are updated.
        if (!value.isEmpty())
            count_ = cupsAddOption(name, value.constData(), count_, &options_);
    }
    int count() const { return count_; }
    cups_option_t *options() const { return options_; }

private:
    int count_ = 0;
    cups_option_t *options_ = nullptr;
};

void addOptions(JobOptions &options, const QueueJob &job)
{
    options.add("copies", QByteArray::number(job.copies));
    // Collation only matters from two copies up.
    if (job.copies > 1)
        options.add("multiple-document-handling", job.collate ? "separate-documents-collated-copies"
                                                             : "separate-documents-uncollated-copies");
    options.add("media", job.media.toUtf8());
    options.add("sides", job.sides.toUtf8());
}

QString lastReason() { return QString::fromUtf8(cupsLastErrorString()); }

// Sends the document of a created job; false when the print system does not take
// all of it.
bool sent(const QByteArray &queue, int id, const QByteArray &title, const QByteArray &pdf)
{
    // The final 1 marks this as the job's last document.
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), id, title.constData(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE)
        return false;
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), std::size_t(pdf.size())) != HTTP_STATUS_CONTINUE) {
        cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData());
        return false;
    }
    // Status codes below the first redirection code are the successful ones, including those that
    // carry a remark.
    return cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) < IPP_STATUS_REDIRECTION_OTHER_SITE;
}

}

std::optional<QString> queueRefusal(const QueueJob &job)
{
    const QByteArray queue = job.queue.toUtf8();
    const QByteArray title = job.title.toUtf8();
    JobOptions options;
    addOptions(options, job);
    const int id = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), title.constData(), options.count(),
                                 options.options());
    // CUPS gives 0 instead of a job id on failure, so there is nothing to cancel yet.
    if (id == 0)
        return lastReason();
    if (sent(queue, id, title, job.pdf))
        return std::nullopt;
    // The reason is read before cancelling, because that request replaces the library's last
    // error.
    const QString reason = lastReason();
    cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), id, 1);
    return reason;
}
